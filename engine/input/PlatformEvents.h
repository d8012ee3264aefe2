#pragma once
#include "engine/core/Event.h"

union SDL_Event;

namespace engine {

class Engine;
class TouchInput;

// Drains the platform's event queue once per frame, at the start of the frame: pointer events go to
// the touch input, focus and background changes become the engine's focus and pause notifications,
// and closing the window asks the engine to quit. A window that is never pumped also stops
// responding to the desktop, so the windowed loop must call this every frame.
class PlatformEvents {
  public:
    PlatformEvents(Engine& engine, TouchInput& touch);

    // Returns how many events were handled (for tests and diagnostics).
    int pump();

    // Every event that is not a pointer event (keys, text), for overlays that take the keyboard.
    Event<const SDL_Event&> onOtherEvent;

  private:
    Engine& engine_;
    TouchInput& touch_;
};

}  // namespace engine

/*
 * Empties the SDL queue in one call, offering each event to the touch input first and turning what
 * it declines into engine quit, pause and focus calls.
 */
#include "engine/input/PlatformEvents.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"

namespace engine {

PlatformEvents::PlatformEvents(Engine& engine, TouchInput& touch) : engine_(engine), touch_(touch) {}

int PlatformEvents::pump() {
    // Nothing feeds the queue before video (or events) is started, as in headless runs.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return 0;
    int handled = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Counts every event taken off the queue, including those nothing below reacts to.
        ++handled;
        if (touch_.handleEvent(event)) continue;
        // Raised before the switch, so listeners also see quit, background and window events, and
        // before the engine is told of them.
        onOtherEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                engine_.requestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine_.notifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine_.notifyPause(false);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.notifyFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.notifyFocus(false);
                break;
            default:
                break;
        }
    }
    return handled;
}

}  // namespace engine

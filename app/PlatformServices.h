#pragma once

#include <memory>

#include "app/AppOptions.h"

namespace engine {
class AudioDevice;
class AudioDeviceBinding;
class Engine;
class PlatformEvents;
class Preferences;
class RenderServices;
class Resources;
class Storage;
class TouchInput;
}  // namespace engine

namespace app {

// The platform facilities one run hands to the engine: where saves go, where assets come from, the
// preferences store, the sound output, the render target (window or off-screen surface) and the touch
// list. Created from the command line, provided to the engine as
// services for as long as this object lives, and withdrawn again before the engine goes away.
class PlatformServices {
  public:
    PlatformServices(engine::Engine& engine, const AppOptions& options);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // False (logged) when there is nothing to draw on, or when something the command line named
    // explicitly is unusable (e.g. a missing --assets-dir): the run should not go on pretending.
    bool ok() const { return _ok; }

    // Copies the render target's size into the engine's screen and the touch input; call each frame
    // because the window may have been resized.
    void SyncScreen();

    // Hands the window's pending events (pointer, focus, close) to the engine and the touch input.
    void PumpEvents();

    engine::Storage& storage() { return *_storage; }
    engine::RenderServices& render() { return *_render; }
    engine::TouchInput& touch() { return *_touch; }
    engine::PlatformEvents& events() { return *_events; }
    // Null when no assets directory could be found.
    engine::Resources* resources() { return _resources.get(); }

  private:
    engine::Engine& _engine;
    bool _ok = true;
    std::unique_ptr<engine::Storage> _storage;
    std::unique_ptr<engine::Preferences> _preferences;
    std::unique_ptr<engine::Resources> _resources;
    std::unique_ptr<engine::AudioDevice> _audio;
    std::unique_ptr<engine::AudioDeviceBinding> _audioBinding;
    std::unique_ptr<engine::RenderServices> _render;
    std::unique_ptr<engine::TouchInput> _touch;
    std::unique_ptr<engine::PlatformEvents> _events;
};

}  // namespace app

#include "app/PlatformServices.h"

#include <filesystem>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioDeviceBinding.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PlatformEvents.h"
#include "engine/input/TouchInput.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/render/RenderServices.h"

namespace app {

PlatformServices::PlatformServices(engine::Engine& engine, const AppOptions& options) : _engine(engine) {
    if (options.dataDir.empty()) {
        _storage = std::make_unique<engine::Storage>();
    } else {
        _storage = std::make_unique<engine::Storage>(std::filesystem::path(options.dataDir));
        if (!_storage->createDirectories({})) {
            engine::Log::error("[App] cannot use --data-dir " + options.dataDir);
            _ok = false;
        }
    }
    _preferences = std::make_unique<engine::Preferences>(*_storage);

    std::optional<std::filesystem::path> assetsOverride;
    if (!options.assetsDir.empty()) assetsOverride = options.assetsDir;
    if (auto root = engine::Resources::locateRoot(assetsOverride)) {
        _resources = std::make_unique<engine::Resources>(*root);
    } else if (assetsOverride) {
        _ok = false;  // locateRoot has said why
    }

    // Headless runs simulate sound so they stay deterministic and never depend on an audio device.
    engine::AudioDevice::Options audio;
    audio.enabled = !options.headless;
    _audio = std::make_unique<engine::AudioDevice>(audio);
    _audioBinding = std::make_unique<engine::AudioDeviceBinding>(engine, *_audio);

    engine::RenderServices::Options render;
    render.device.headless = options.headless;
    render.device.width = options.width;
    render.device.height = options.height;
    render.device.fullscreen = options.fullscreen;
    // A recorded play replays on a screen of one size: the recording window keeps the size it opened at.
    render.device.resizable = options.record.empty();
    // Read-back of every frame only when the run has no known last frame to capture.
    render.device.captureFrames = !options.screenshot.empty() && !options.frames;
    render.resources = _resources.get();
    _render = std::make_unique<engine::RenderServices>(engine, render);
    if (!_render->ok()) _ok = false;  // the device has said why
    _touch = std::make_unique<engine::TouchInput>();
    _events = std::make_unique<engine::PlatformEvents>(engine, *_touch);
    SyncScreen();

    engine.services().provide<engine::Storage>(_storage.get());
    engine.services().provide<engine::Preferences>(_preferences.get());
    engine.services().provide<engine::Resources>(_resources.get());
    engine.services().provide<engine::TouchInput>(_touch.get());
}

void PlatformServices::PumpEvents() {
    _events->pump();
}

void PlatformServices::SyncScreen() {
    const engine::RenderDevice& device = _render->device();
    device.fillScreen(_engine.screen());
    // The device reports pixels only; window points equal pixels on the desktop platforms we run on.
    _touch->setScreen(device.width(), device.height(), device.width(), device.height());
}

PlatformServices::~PlatformServices() {
    _engine.services().provide<engine::TouchInput>(nullptr);
    _engine.services().provide<engine::Resources>(nullptr);
    _engine.services().provide<engine::Preferences>(nullptr);
    _engine.services().provide<engine::Storage>(nullptr);
    _audioBinding.reset();
}

}  // namespace app

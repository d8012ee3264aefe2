#pragma once
// The whole game booted in this process as the headless executable boots it (platform, content, authored
// scenes and screens, the framework), stepped frame by frame and drawn only when asked: for tests that drive
// the real game and for benchmarks that time its frames.
#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "app/FrameworkModules.h"
#include "app/GameAuthoring.h"
#include "app/GameContent.h"
#include "app/GameFlowOptions.h"
#include "app/PlatformServices.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/render/RenderServices.h"
#include "framework/Startup.h"

namespace app::testing {

class BootedGame {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    // options must be headless.
    explicit BootedGame(const AppOptions& options) {
        engine::EngineConfig config;
        config.headless = true;
        _engine = std::make_unique<engine::Engine>(config);
        _platform = std::make_unique<PlatformServices>(*_engine, options);
        _content = std::make_unique<GameContent>(*_engine, _platform->resources());
        _ok = _platform->ok() && _content->ok();
        if (!_ok) return;
        GameFlowOptions::BeforeBoot(options);
        GameAuthoring::Register(*_engine);
        FrameworkModules::Register(*_engine, GameAuthoring::ScreenTemplateNames());
        _ok = BrannicFramework::Startup::run(*_engine);
        GameFlowOptions::AfterStartup(options);
    }
    ~BootedGame() {
        if (_engine) _engine->scenes().clear();
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    bool ok() const { return _ok; }
    engine::Engine& engine() { return *_engine; }
    engine::RenderServices& render() { return _platform->render(); }

    // One frame of the game, not drawn; touches (if any) puts this frame's fingers down.
    void Step(const std::function<void(engine::TouchInput&)>& touches = {}) {
        _platform->PumpEvents();
        _platform->SyncScreen();
        if (touches) touches(_platform->touch());
        _platform->touch().beginFrame();
        _engine->frame(kFrame);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }

  private:
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<PlatformServices> _platform;
    std::unique_ptr<GameContent> _content;
    bool _ok = false;
};

}  // namespace app::testing

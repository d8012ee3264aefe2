#pragma once
// The whole game booted in the benchmark's process as the headless executable boots it (platform, content,
// authored scenes and screens, the framework), so a frame drawn here is one the player sees. The game is
// stepped and drawn separately: a benchmark times the drawing, with the game one frame further each time.
#include <filesystem>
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

namespace bench {

class BootedGame {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    // Boots on level `level` with its saves and preferences in dataDir (which must exist).
    BootedGame(const std::filesystem::path& dataDir, int width, int height, int level) {
        app::AppOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.dataDir = dataDir.string();
        options.level = level;
        options.noAnalytics = true;
        options.seed = 7;
        engine::EngineConfig config;
        config.headless = true;
        _engine = std::make_unique<engine::Engine>(config);
        _platform = std::make_unique<app::PlatformServices>(*_engine, options);
        _content = std::make_unique<app::GameContent>(*_engine, _platform->resources());
        _ok = _platform->ok() && _content->ok();
        if (!_ok) return;
        app::GameFlowOptions::BeforeBoot(options);
        app::GameAuthoring::Register(*_engine);
        app::FrameworkModules::Register(*_engine, app::GameAuthoring::ScreenTemplateNames());
        _ok = BrannicFramework::Startup::run(*_engine);
        app::GameFlowOptions::AfterStartup(options);
    }
    ~BootedGame() {
        if (_engine) _engine->scenes().clear();
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    bool ok() const { return _ok; }
    engine::Engine& engine() { return *_engine; }
    engine::RenderServices& render() { return _platform->render(); }

    // One frame of the game, not drawn.
    void Step() {
        _platform->PumpEvents();
        _platform->SyncScreen();
        _platform->touch().beginFrame();
        _engine->frame(kFrame);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5f)); }

  private:
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<app::PlatformServices> _platform;
    std::unique_ptr<app::GameContent> _content;
    bool _ok = false;
};

}  // namespace bench

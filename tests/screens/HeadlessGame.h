#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/FrameworkModules.h"
#include "app/GameAuthoring.h"
#include "app/GameContent.h"
#include "app/GameFlowOptions.h"
#include "app/PlatformServices.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderServices.h"
#include "framework/Startup.h"

namespace Game::UI::test {

// The whole game booted in this process as the headless executable boots it (platform, content, authored
// scenes and screens, the framework), stepped frame by frame without drawing: only a screenshot draws, so
// pictures of late frames at a phone's full resolution cost one frame of rendering instead of hundreds.
class HeadlessGame {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    HeadlessGame(const std::filesystem::path& dataDir, int width, int height, int level) {
        app::AppOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.dataDir = dataDir.string();
        options.level = level;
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
    ~HeadlessGame() {
        if (_engine) _engine->scenes().clear();
    }

    bool ok() const { return _ok; }
    engine::Engine& engine() { return *_engine; }

    // Runs up to frame `last` (frames count from 1), with the script's touches.
    void RunTo(int last, const std::string& script = {}) {
        std::optional<engine::ScriptedInput> input;
        if (!script.empty()) {
            std::string error;
            input = engine::ScriptedInput::parse(script, error);
            ASSERT_TRUE(input) << error;
        }
        engine::TouchInput& touch = _platform->touch();
        for (; _frame < last;) {
            ++_frame;
            _platform->PumpEvents();
            _platform->SyncScreen();
            if (input) input->apply(_frame, touch);
            touch.beginFrame();
            _engine->frame(kFrame);
        }
    }

    engine::RenderServices& Render() { return _platform->render(); }

    // Draws the current frame and saves it as a PNG.
    bool Screenshot(const std::filesystem::path& path) {
        engine::RenderServices& render = _platform->render();
        render.device().setCaptureFrames(true);
        render.render();
        return render.screenshot(path.string());
    }

  private:
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<app::PlatformServices> _platform;
    std::unique_ptr<app::GameContent> _content;
    bool _ok = false;
    int _frame = 0;
};

}  // namespace Game::UI::test

#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderServices.h"
#include "tests/app/BootedGame.h"

namespace Game::UI::test {

// The whole game booted in this process (BootedGame), stepped frame by frame with scripted touches and
// without drawing: only a screenshot draws, so pictures of late frames at a phone's full resolution cost one
// frame of rendering instead of hundreds.
class HeadlessGame {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    HeadlessGame(const std::filesystem::path& dataDir, int width, int height, int level)
        : _game(Options(dataDir, width, height, level)) {}

    bool ok() const { return _game.ok(); }
    engine::Engine& engine() { return _game.engine(); }

    // Runs up to frame `last` (frames count from 1), with the script's touches.
    void RunTo(int last, const std::string& script = {}) {
        std::optional<engine::ScriptedInput> input;
        if (!script.empty()) {
            std::string error;
            input = engine::ScriptedInput::parse(script, error);
            ASSERT_TRUE(input) << error;
        }
        for (; _frame < last;) {
            ++_frame;
            _game.Step([&](engine::TouchInput& touch) {
                if (input) input->apply(_frame, touch);
            });
        }
    }

    engine::RenderServices& Render() { return _game.render(); }

    // Draws the current frame and saves it as a PNG.
    bool Screenshot(const std::filesystem::path& path) {
        engine::RenderServices& render = _game.render();
        render.device().setCaptureFrames(true);
        render.render();
        return render.screenshot(path.string());
    }

  private:
    static app::AppOptions Options(const std::filesystem::path& dataDir, int width, int height, int level) {
        app::AppOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.dataDir = dataDir.string();
        options.level = level;
        return options;
    }

    app::testing::BootedGame _game;
    int _frame = 0;
};

}  // namespace Game::UI::test

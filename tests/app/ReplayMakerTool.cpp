// A tool rather than a test (disabled, so CTest never runs it): plays the committed replays anew with PlayBot
// and records them, with the report each run ended on, into tests/replays/ (or BLOBSIEGE_REPLAY_DIR). Run it
// after a change that alters play on purpose, look at the new timelines, and commit them:
//
//   blobsiege_tests --gtest_also_run_disabled_tests --gtest_filter='*ReplayMaker*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/io/TextFile.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "menus/Menu.h"
#include "screens/MainMenu.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "tests/app/PlayBot.h"
#include "tests/app/ReplayExpectation.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::PlayBot;

constexpr int kMaxFrames = 30 * 300;
// Frames the result screen is watched after it shows, so the replay checks its button too.
constexpr int kAfterResult = 90;
// Frames the home screen is left to settle before its play button is tapped.
constexpr int kHomeSettle = 30;

fs::path ReplayDir() {
    if (const char* dir = std::getenv("BLOBSIEGE_REPLAY_DIR"); dir && *dir) return dir;
    return testing::ReplayExpectation::CommittedDir();
}

struct Scenario {
    const char* name;
    std::optional<int> level;  // unset: a first launch
    PlayBot::Goal goal;
    std::uint64_t seed;  // one the bot plays the way the scenario's name says
};

class ReplayMaker : public ::testing::TestWithParam<Scenario> {};

TEST_P(ReplayMaker, RecordsAPlayOfTheBot) {
    const Scenario& scenario = GetParam();
    engine::test::TempDir dir;
    const fs::path out = ReplayDir();
    fs::create_directories(out);
    AppOptions options = testing::ReplayExpectation::ReplayOptions(dir.path());
    options.input.clear();
    options.frames = kMaxFrames;
    options.fixedDt = 1.0 / 30.0;
    options.width = 270;
    options.height = 480;
    options.seed = scenario.seed;
    if (const char* seed = std::getenv("BLOBSIEGE_REPLAY_SEED"))
        options.seed = std::strtoull(seed, nullptr, 10);
    options.level = scenario.level;
    options.record = (out / (std::string(scenario.name) + ".replay")).string();

    PlayBot bot(scenario.goal);
    int resultFor = 0, homeFor = 0;
    std::optional<glm::vec2> tapping;
    Application application(options);
    application.SetFrameHook([&](int /*frame*/) {
        engine::Engine& engine = engine::Engine::current();
        auto* touch = engine.services().get<engine::TouchInput>();
        if (!touch) return;
        const auto* victory = engine.findObjectOfType<Game::UI::MenuVictory>();
        const auto* defeat = engine.findObjectOfType<Game::UI::MenuDefeat>();
        if ((victory && victory->IsShownOrAlmost()) || (defeat && defeat->IsShownOrAlmost()) ||
            resultFor > 0) {
            if (++resultFor == kAfterResult) {
                engine.requestQuit();
                return;
            }
        }
        if (tapping) {
            touch->injectUp(0, *tapping);
            tapping.reset();
            return;
        }
        // From the fourth level on play starts from the home screen's play button, tapped like a finger.
        const Game::GameManager* rules = Game::GameManager::Instance();
        auto* home = engine.findObjectOfType<Game::UI::MainMenu>();
        if (home && home->State() == BrannicTools::Menus::Menu::States::Shown && rules &&
            !rules->IsGameStarted()) {
            engine::Object* button = engine.find("PlayButton");
            auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
            if (rect && ++homeFor == kHomeSettle) {
                const auto corners = rect->worldCorners();
                tapping = glm::vec2(corners[0] + corners[2]) * 0.5f;
                touch->injectDown(0, *tapping);
            }
            return;
        }
        bot.Step(engine, *touch);
    });
    ASSERT_EQ(application.Run(), 0);
    ASSERT_GT(resultFor, 0) << scenario.name << ": no result screen within " << kMaxFrames << " frames";
    const auto report = engine::TextFile::read(options.report);
    ASSERT_TRUE(report);
    ASSERT_TRUE(
        testing::ReplayExpectation::WriteFromReport(*report, out / (std::string(scenario.name) + ".json")));
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Committed, ReplayMaker,
                         ::testing::Values(Scenario{"first-launch-tutorial-won", std::nullopt,
                                                    PlayBot::Goal::Win, 4},
                                           Scenario{"tutorial-lost", std::nullopt, PlayBot::Goal::Lose, 11},
                                           Scenario{"home-level-won", 3, PlayBot::Goal::Win, 8}),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace app

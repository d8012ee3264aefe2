// Whole runs of the real game from a fresh data directory, played by PlayBot through the application's frame
// hook: the tutorial level won and the next level loaded after the victory screen, a level lost with the
// defeat screen replaying it, and a win that fills the capsule gauge, with the capsule show tapped through.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TextFile.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/capsule/CapsuleCamera.h"
#include "game/capsule/CapsuleManager.h"
#include "game/level/GameManager.h"
#include "game/level/GameScene.h"
#include "game/level/Level.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/CapsuleMenu.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "tests/app/PlayBot.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::PlayBot;

constexpr int kMaxFrames = 30 * 150;

// What a run went through, as seen from the frame hook.
struct Journey {
    bool victoryShown = false;
    int savedLevelWhenVictoryShown = -1;
    bool defeatShown = false;
    int savedLevelWhenDefeatShown = -1;
    int levelsStarted = 0;  // game managers seen playing
    std::string lastLevel;  // the level content of the last one
    int lastLevelToLoad = -1;
};

class FullFlowTest : public ::testing::Test {
  protected:
    AppOptions Options() const {
        AppOptions options;
        options.headless = true;
        options.frames = kMaxFrames;
        // Half the frames of a played run on a quarter of the pixels, the same game: what is shown and played
        // is timed in seconds and laid out for the screen's shape.
        options.fixedDt = 1.0 / 30.0;
        options.width = 270;
        options.height = 480;
        options.dataDir = (_dir.path() / "data").string();
        options.report = (_dir.path() / "report.json").string();
        return options;
    }

    // The level number the player save on disk holds (-1 without a readable file).
    int SavedLevel() const {
        const auto text = engine::TextFile::read(_dir.path() / "data" / "player.save");
        if (!text) return -1;
        engine::JsonReader reader("player save");
        int level = -1;
        if (reader.parse(*text)) reader.root().read("LevelToLoad", level);
        return level;
    }

    static std::string CurrentLevelName() {
        const auto* scene = engine::Engine::current().findObjectOfType<Game::GameScene>();
        const Game::Level* level = scene ? scene->LevelContent() : nullptr;
        return level ? level->object().name() : std::string();
    }

    // A frame's own touches, instead of the bot's when it returns true.
    using Touches = std::function<bool(int frame, engine::TouchInput& touch)>;

    // The centre of a button in screen pixels, as the pointer events see it: the button's column of the
    // screen scanned for the points it takes (it is drawn through a camera, so its corners are world points).
    static glm::vec2 ScreenCentreOf(const engine::Button& button) {
        const auto* rect = button.getComponent<engine::RectTransform>();
        const engine::Screen& screen = engine::Engine::current().screen();
        const float x = static_cast<float>(screen.width) * 0.5f;
        float low = -1.f, high = -1.f;
        for (int y = 0; y < screen.height; ++y) {
            if (!rect->containsScreenPoint({x, static_cast<float>(y)})) continue;
            if (low < 0.f) low = static_cast<float>(y);
            high = static_cast<float>(y);
        }
        return {x, (low + high) * 0.5f};
    }

    // Runs the game with the bot until `done` says the journey is over (or the frames run out).
    Journey Play(PlayBot& bot, const std::function<bool(const Journey&)>& done, const Touches& touches = {}) {
        Journey journey;
        Application application(Options());
        const Game::GameManager* counted = nullptr;
        application.SetFrameHook([&](int frame) {
            engine::Engine& engine = engine::Engine::current();
            auto* touch = engine.services().get<engine::TouchInput>();
            if (!touch) return;
            const Game::GameManager* rules = Game::GameManager::Instance();
            if (rules && rules != counted && rules->IsGameStarted()) {
                counted = rules;
                ++journey.levelsStarted;
                journey.lastLevel = CurrentLevelName();
                journey.lastLevelToLoad = SavedLevel();
            }
            const auto* victory = engine.findObjectOfType<Game::UI::MenuVictory>();
            if (victory && victory->IsShownOrAlmost() && !journey.victoryShown) {
                journey.victoryShown = true;
                journey.savedLevelWhenVictoryShown = SavedLevel();
            }
            const auto* defeat = engine.findObjectOfType<Game::UI::MenuDefeat>();
            if (defeat && defeat->IsShownOrAlmost() && !journey.defeatShown) {
                journey.defeatShown = true;
                journey.savedLevelWhenDefeatShown = SavedLevel();
            }
            if (done(journey)) {
                engine.requestQuit();
                return;
            }
            if (touches && touches(frame, *touch)) return;
            bot.Step(engine, *touch);
        });
        EXPECT_EQ(application.Run(), 0);
        return journey;
    }

    engine::test::TempDir _dir;
};

TEST_F(FullFlowTest, FreshStartWinsTheTutorialLevelAndGoesOnToTheNextOne) {
    PlayBot bot(PlayBot::Goal::Win);
    const Journey journey = Play(bot, [](const Journey& j) { return j.levelsStarted >= 2; });

    EXPECT_TRUE(journey.victoryShown);
    // The next level is saved before the victory screen shows, so quitting there loses nothing.
    EXPECT_EQ(journey.savedLevelWhenVictoryShown, 1);
    EXPECT_FALSE(journey.defeatShown);
    ASSERT_EQ(journey.levelsStarted, 2) << "the next level never started";
    EXPECT_EQ(journey.lastLevel, "Level01");
    EXPECT_EQ(journey.lastLevelToLoad, 1);
    EXPECT_EQ(bot.Presses(), 1);
    EXPECT_EQ(bot.TutorialPresses(), 3) << "the three merge pages";

    const auto report = engine::TextFile::read(_dir.path() / "report.json");
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("\"state\":\"playing\""), std::string::npos) << *report;
    EXPECT_NE(report->find("\"level_to_load\":1"), std::string::npos) << *report;
}

TEST_F(FullFlowTest, ThrowingEveryBlobAwayLosesAndReplaysTheSameLevel) {
    PlayBot bot(PlayBot::Goal::Lose);
    const Journey journey = Play(bot, [](const Journey& j) { return j.levelsStarted >= 2; });

    EXPECT_TRUE(journey.defeatShown);
    EXPECT_FALSE(journey.victoryShown);
    EXPECT_EQ(journey.savedLevelWhenDefeatShown, 0);
    ASSERT_EQ(journey.levelsStarted, 2) << "the level was not replayed";
    EXPECT_EQ(journey.lastLevel, "Level00");
    EXPECT_EQ(journey.lastLevelToLoad, 0);
    EXPECT_GE(bot.Throws(), 12);
    EXPECT_EQ(bot.Presses(), 1);
}

// A gauge one win from full: the level is won, the open button starts the capsule show, six taps crack, burst
// and reveal the three rewards, and the summary's continue button brings the next level. The first authored
// capsule (Fire, Ice, Water) is granted and saved with the count of opened capsules, Ice as a new family.
TEST_F(FullFlowTest, AFullGaugeOpensTheCapsuleShowAndItsRewardsAreSaved) {
    ASSERT_TRUE(engine::TextFile::write(_dir.path() / "data" / "player.save",
                                        "{\"LevelToLoad\":0,\"CapsuleFillBoxAmount\":0.66}"));
    PlayBot bot(PlayBot::Goal::Win);
    int taps = 0;
    int nextTapFrame = 0;
    bool showSeen = false;
    bool reloadPressed = false;
    int reloadShownFrames = 0;
    std::optional<glm::vec2> lifting;
    bool capsuleViewOffInPlay = false;
    const Journey journey = Play(
        bot,
        [&](const Journey& j) {
            if (j.levelsStarted < 2) return false;
            // The ready step has switched the fresh scene's capsule view off.
            const Game::CapsuleCamera* capsule = Game::CapsuleCamera::Instance();
            capsuleViewOffInPlay = capsule && capsule->Camera() && !capsule->Camera()->enabled();
            return true;
        },
        [&](int frame, engine::TouchInput& touch) {
            auto* menu = Game::UI::CapsuleMenu::Instance();
            auto* manager = Game::CapsuleManager::Instance();
            if (!menu || !menu->IsShownOrAlmost() || !manager) return false;
            showSeen = true;
            if (lifting) {
                touch.injectUp(0, *lifting);
                lifting.reset();
                return true;
            }
            if (frame < nextTapFrame) return true;
            glm::vec2 at(static_cast<float>(engine::Engine::current().screen().width) * 0.5f,
                         static_cast<float>(engine::Engine::current().screen().height) * 0.5f);
            if (manager->OpeningStep() > Game::CapsuleManager::kLastTapStep) {
                const engine::Button* reload = menu->GetLinks().reloadButton.get();
                if (!reload || !reload->object().activeInHierarchy() || reloadPressed) return true;
                // The button pops in: pressed once it has settled, as a player would.
                if (++reloadShownFrames < 20) return true;
                at = ScreenCentreOf(*reload);
                reloadPressed = true;
            } else if (manager->OpeningStarted()) {
                ++taps;
            } else {
                return true;
            }
            touch.injectDown(0, at);
            lifting = at;
            // A second between taps: every wait of the show is shorter.
            nextTapFrame = frame + 30;
            return true;
        });

    EXPECT_TRUE(journey.victoryShown);
    EXPECT_TRUE(showSeen);
    EXPECT_EQ(taps, 6);
    EXPECT_TRUE(reloadPressed);
    ASSERT_EQ(journey.levelsStarted, 2) << "the next level never started";
    EXPECT_EQ(journey.lastLevel, "Level01");
    EXPECT_TRUE(capsuleViewOffInPlay);

    const auto saved = engine::TextFile::read(_dir.path() / "data" / "player.save");
    ASSERT_TRUE(saved);
    engine::JsonReader reader("player save");
    ASSERT_TRUE(reader.parse(*saved));
    int opened = -1;
    reader.root().read("OpenedCapsules", opened);
    EXPECT_EQ(opened, 1);
    EXPECT_NE(saved->find("{\"Id\":0,\"Xp\":5,\"UpgradeLevel\":1,\"New\":false}"), std::string::npos)
        << *saved;
    EXPECT_NE(saved->find("{\"Id\":1,\"Xp\":5,\"UpgradeLevel\":1,\"New\":false}"), std::string::npos)
        << *saved;
    EXPECT_NE(saved->find("{\"Id\":2,\"Xp\":5,\"UpgradeLevel\":1,\"New\":true}"), std::string::npos)
        << *saved;

    const auto report = engine::TextFile::read(_dir.path() / "report.json");
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("\"opened_capsules\":1"), std::string::npos) << *report;
    // The show reported its progression step.
    const auto journal = engine::TextFile::read(_dir.path() / "data" / "analytics.jsonl");
    ASSERT_TRUE(journal);
    EXPECT_NE(journal->find("\"capsule\""), std::string::npos) << *journal;
}

}  // namespace
}  // namespace app

// The first launch as a new player lives it, in the real game from a fresh data directory: the splash and the
// loading screen, the first level with its aim hints, two releases away from the marker (the hint changes and
// nothing is thrown), one on it (thrown), the merge pages paged through, the goal banner, and then the level
// played on by PlayBot until it is won.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>

#include "app/Application.h"
#include "camera/CameraManager.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TextFile.h"
#include "engine/render/Camera.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/SplashScreen.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "screens/GamePlayFTUEMenu.h"
#include "screens/MenuVictory.h"
#include "screens/ProgressionMenu.h"
#include "tests/app/PlayBot.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

using Game::UI::GamePlayFTUEMenu;

// What the run went through.
struct FirstMinute {
    // The frame hook fills these in during the run and the test checks them after it. The splash
    // and loading flags are only ever raised, so one sighting on one frame is enough.
    bool splash = false;
    bool loading = false;
    bool tutorialShown = false;
    bool firstHintChanged = false;   // to the second panel after the first release away
    bool secondHintChanged = false;  // to the third after the second
    bool thrownAway = false;         // a release away threw a blob
    bool guidedThrown = false;
    int pagesTapped = 0;
    bool goalShown = false;
    bool victory = false;
    // Stays -1 when the victory screen never came or the save could not be read.
    int savedLevelAtVictory = -1;
};

// Touches a finger makes, one a frame, built ahead and played in order.
class Finger {
  public:
    using Step = std::function<void(engine::Engine&, engine::TouchInput&)>;

    // While steps remain, the frame hook plays them and leaves its stages alone, so a stage judges
    // a gesture only after its last touch and the pause behind it.
    bool Idle() const { return _steps.empty(); }
    void Play(engine::Engine& engine, engine::TouchInput& touch) {
        if (_steps.empty()) return;
        // The step leaves the queue before it runs, so each is played once. An empty step is a
        // pause: it uses up its frame, and the check below keeps it from being called.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        if (step) step(engine, touch);
    }
    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) _steps.emplace_back();
    }
    // Down at `from` on the throwing line, a slide to `to` in steps, up there.
    void Slide(float from, float to, float step) {
        // Steps run on later frames, after this method has returned, so they capture their numbers
        // by value. The world position becomes a screen point only when the step plays, with the
        // camera as it is then.
        _steps.emplace_back(
            [from](engine::Engine& e, engine::TouchInput& t) { t.injectDown(0, OnLine(e, from)); });
        // Rounding up keeps each move no longer than `step`. From -0.4 to 1.6 by 0.5 makes four
        // moves, to 0.1, 0.6, 1.1 and 1.6. With equal ends there are no moves, and the division
        // below is never reached.
        const int count = static_cast<int>(std::ceil(std::abs(to - from) / step));
        for (int i = 1; i <= count; ++i) {
            const float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(count);
            _steps.emplace_back(
                [x](engine::Engine& e, engine::TouchInput& t) { t.injectMove(0, OnLine(e, x)); });
        }
        _steps.emplace_back([to](engine::Engine& e, engine::TouchInput& t) { t.injectUp(0, OnLine(e, to)); });
        // Gives the game three frames to react before the finger counts as idle again.
        Wait(3);
    }
    // Down and up fall on separate frames. Unlike a slide, the screen point is fixed when the tap
    // is queued.
    void Tap(glm::vec2 screen) {
        _steps.emplace_back([screen](engine::Engine&, engine::TouchInput& t) { t.injectDown(0, screen); });
        _steps.emplace_back([screen](engine::Engine&, engine::TouchInput& t) { t.injectUp(0, screen); });
        Wait(3);
    }

  private:
    // Turns a world x at the thrower's height into a screen point, through the camera manager's
    // camera or, without a manager, the engine's main one. With no thrower or camera it falls back
    // to the screen's origin.
    static glm::vec2 OnLine(engine::Engine& engine, float worldX) {
        const Game::GameManager* rules = Game::GameManager::Instance();
        const Game::PlayerController* thrower = rules ? rules->Spawner() : nullptr;
        auto* cameras = BrannicTools::CameraManager::CameraManager::Instance();
        engine::Camera* camera = cameras ? cameras->Camera() : engine::Camera::main(engine);
        if (!thrower || !camera) return {0.f, 0.f};
        return glm::vec2(camera->worldToScreenPoint({worldX, thrower->transform().position().y, 0.f}));
    }

    std::deque<Step> _steps;
};

class FirstLaunchTest : public ::testing::Test {
  protected:
    AppOptions Options() const {
        AppOptions options;
        options.headless = true;
        // An upper limit of 4500 frames, 150 seconds of game time at this step; a won run quits
        // earlier.
        options.frames = 30 * 150;
        options.fixedDt = 1.0 / 30.0;
        options.width = 270;
        options.height = 480;
        options.dataDir = (_dir.path() / "data").string();
        return options;
    }
    // Reads the file on disk and not the game's memory, so it shows what a restart would find. A
    // missing or unparsable file gives -1.
    int SavedLevel() const {
        const auto text = engine::TextFile::read(_dir.path() / "data" / "player.save");
        if (!text) return -1;
        engine::JsonReader reader("player save");
        int level = -1;
        if (reader.parse(*text)) reader.root().read("LevelToLoad", level);
        return level;
    }

    // Belongs to the fixture, so the directory is fresh for a test and outlives the application
    // created in its body.
    engine::test::TempDir _dir;
};

// The button of the merge page on show, once it has slid into place.
engine::Button* ShownPageButton(const GamePlayFTUEMenu& tutorial) {
    const auto& links = tutorial.GetLinks();
    if (!links.tutoMergeGo || !links.tutoMergeGo->activeInHierarchy()) return nullptr;
    const std::pair<engine::RectTransform*, engine::Button*> pages[] = {
        {links.mergeStep1.get(), links.next1.get()},
        {links.mergeStep2.get(), links.next2.get()},
        {links.mergeStep3.get(), links.start.get()}};
    // A page still sliding is more than a unit off centre and yields no button, which makes the
    // caller start its count again.
    for (const auto& [page, button] : pages)
        if (page && page->object().activeInHierarchy() && std::abs(page->anchoredPosition().x) < 1.f)
            return button;
    return nullptr;
}

TEST_F(FirstLaunchTest, ANewPlayerIsTaughtTheFirstThrowAndMergeThenWinsTheFirstLevel) {
    enum class Stage { Boot, FirstAway, SecondAway, Guided, Pages, Goal, Play };
    Stage stage = Stage::Boot;
    FirstMinute seen;
    Finger finger;
    testing::PlayBot bot(testing::PlayBot::Goal::Win);
    int blobsBefore = 0;
    int settle = 0;
    int pageFrames = 0;

    // Declared after the locals its hook captures by reference, so it is destroyed before them.
    Application application(Options());
    application.SetFrameHook([&](std::int64_t) {
        engine::Engine& engine = engine::Engine::current();
        auto* touch = engine.services().get<engine::TouchInput>();
        if (!touch) return;
        if (auto* splash = engine.findObjectOfType<BrannicFramework::SplashScreen>();
            splash && splash->IsShowing())
            seen.splash = true;
        if (auto* loading = engine.findObjectOfType<BrannicFramework::SceneLoadingScreen>();
            loading && loading->IsShown())
            seen.loading = true;
        const auto* victory = engine.findObjectOfType<Game::UI::MenuVictory>();
        // Looked for ahead of the stages, so a win ends the run from any of them. The save is read
        // on the first frame the screen shows, before the quit.
        if (victory && victory->IsShownOrAlmost() && !seen.victory) {
            seen.victory = true;
            seen.savedLevelAtVictory = SavedLevel();
            engine.requestQuit();
            return;
        }
        Game::GameManager* rules = Game::GameManager::Instance();
        GamePlayFTUEMenu* tutorial = engine.findObjectOfType<GamePlayFTUEMenu>();
        if (!finger.Idle()) {
            finger.Play(engine, *touch);
            return;
        }
        switch (stage) {
            case Stage::Boot:
                if (!tutorial || !tutorial->IsShownOrAlmost() || !rules || !rules->IsGameStarted() ||
                    !rules->Spawner()->CurrentBlob())
                    return;
                seen.tutorialShown = tutorial->GetLinks().startStep1->activeSelf();
                // The screen finishes uncovering, as a player would wait for it.
                if (++settle < 45) return;
                blobsBefore = rules->BlobLeft();
                finger.Slide(-0.4f, -1.6f, 0.15f);
                stage = Stage::FirstAway;
                return;
            case Stage::FirstAway:
                seen.firstHintChanged = tutorial->GetLinks().startStep12->activeSelf() &&
                                        !tutorial->GetLinks().startStep1->activeSelf();
                finger.Slide(-0.4f, 1.6f, 0.5f);  // too fast: the blob jumps over the marker
                stage = Stage::SecondAway;
                return;
            case Stage::SecondAway: {
                seen.secondHintChanged = tutorial->GetLinks().startStep13->activeSelf() &&
                                         !tutorial->GetLinks().startStep12->activeSelf();
                // Compared with the count taken before both slides, so a blob thrown by either one
                // shows up here.
                seen.thrownAway = rules->BlobLeft() != blobsBefore;
                // Slowly onto the marker this time, and let go there.
                const float target = rules->Spawner()->TargetFtueBlobPosition().x;
                // Moves of at most 0.03 a frame, against 0.5 in the slide before, keep the blob
                // from jumping over the marker.
                finger.Slide(0.f, target + 0.3f, 0.03f);
                stage = Stage::Guided;
                return;
            }
            case Stage::Guided:
                seen.guidedThrown = rules->BlobLeft() == blobsBefore - 1;
                stage = Stage::Pages;
                return;
            case Stage::Pages: {
                engine::Button* button = ShownPageButton(*tutorial);
                if (!button) {
                    pageFrames = 0;
                    if (seen.pagesTapped == 3) stage = Stage::Goal;
                    return;
                }
                // The button must stay available for 15 frames in a row, half a second; any frame
                // without it resets the count.
                if (++pageFrames < 15) return;  // read the page
                const auto corners = button->getComponent<engine::RectTransform>()->worldCorners();
                // The mean of two opposite corners is the button's centre.
                finger.Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
                ++seen.pagesTapped;
                pageFrames = 0;
                if (seen.pagesTapped == 3) stage = Stage::Goal;
                return;
            }
            case Stage::Goal: {
                const auto* goal = Game::UI::ProgressionMenu::Instance()->GetLinks().goalText.get();
                // Text that is present but still scaled down does not count as shown.
                if (goal && goal->transform().localScale().x > 0.9f) {
                    seen.goalShown = true;
                    stage = Stage::Play;
                }
                return;
            }
            case Stage::Play:
                // The bot acts in this stage alone, so the merge pages are left to the finger. The
                // stage has no exit of its own: the victory check above ends the run.
                bot.Step(engine, *touch);
                return;
        }
    });
    EXPECT_EQ(application.Run(), 0);

    EXPECT_TRUE(seen.splash);
    EXPECT_TRUE(seen.loading);
    EXPECT_TRUE(seen.tutorialShown) << "the first aim hint";
    EXPECT_TRUE(seen.firstHintChanged);
    EXPECT_TRUE(seen.secondHintChanged);
    EXPECT_FALSE(seen.thrownAway) << "a release away from the marker throws nothing";
    EXPECT_TRUE(seen.guidedThrown);
    EXPECT_EQ(seen.pagesTapped, 3);
    EXPECT_TRUE(seen.goalShown);
    EXPECT_TRUE(seen.victory) << "the first level was not won";
    EXPECT_EQ(seen.savedLevelAtVictory, 1);
    EXPECT_EQ(bot.TutorialPresses(), 0) << "the pages were all turned by the player";
}

}  // namespace
}  // namespace app

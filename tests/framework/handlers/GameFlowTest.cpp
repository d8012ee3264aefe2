#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/io/Storage.h"
#include "engine/io/TempDir.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Bootstrapper.h"
#include "framework/FrameworkSequence.h"
#include "framework/FrameworkSettings.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/handlers/AppStartHandler.h"
#include "framework/handlers/GameLoadHandler.h"
#include "framework/handlers/HandlerSequenceProvider.h"
#include "framework/handlers/LevelLoadedHandler.h"
#include "framework/handlers/ReadyToPlayHandler.h"
#include "framework/handlers/StartPlayingHandler.h"
#include "framework/handlers/UnloadLevelHandler.h"
#include "input/TouchInputHandler.h"
#include "loading/LevelSequenceByLoop.h"
#include "loading/LoaderManager.h"
#include "loading/PrefabContent.h"
#include "loading/PrefabData.h"
#include "loading/SceneContent.h"
#include "loading/SceneData.h"
#include "loading/SceneSettings.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/Events.h"

namespace BrannicFramework {
namespace {

using namespace BrannicTools::LoaderManager;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::UserSave;
using BrannicTools::TouchInput::TouchInputHandler;

// Neither type needs behaviour; having separate classes lets a dynamic_cast tell the active level
// from the game scene.
struct StandInGameScene : SceneContent {};
struct StandInLevel : PrefabContent {};

TEST(HandlerSequenceProviderTest, BothSequencesRunTheirHandlersInOrder) {
    const auto types = [](const FrameworkSequence& sequence) {
        std::vector<std::string> names;
        // Dereferencing the handler makes typeid report its dynamic class. The text of name()
        // depends on the compiler, so the expected lists are built from typeid too instead of
        // literals.
        for (const auto& handler : sequence.Handlers()) names.push_back(typeid(*handler).name());
        return names;
    };
    const auto main = HandlerSequenceProvider::MainSequence();
    EXPECT_EQ(main->Name(), "MainSequence");
    EXPECT_EQ(types(*main),
              (std::vector<std::string>{typeid(AppStartHandler).name(), typeid(GameLoadHandler).name(),
                                        typeid(LevelLoadedHandler).name(), typeid(ReadyToPlayHandler).name(),
                                        typeid(StartPlayingHandler).name()}));
    // The unchecked cast relies on the order compared just above, which puts the GameLoadHandler
    // at index 1. Both sequences use that class and differ in this flag.
    EXPECT_FALSE(static_cast<const GameLoadHandler&>(*main->Handlers()[1]).ForceLevelReload());

    const auto reload = HandlerSequenceProvider::GetReloadLevelSequence();
    EXPECT_EQ(reload->Name(), "ReloadMain");
    EXPECT_EQ(types(*reload),
              (std::vector<std::string>{typeid(UnloadLevelHandler).name(), typeid(GameLoadHandler).name(),
                                        typeid(LevelLoadedHandler).name(), typeid(ReadyToPlayHandler).name(),
                                        typeid(StartPlayingHandler).name()}));
    EXPECT_TRUE(static_cast<const GameLoadHandler&>(*reload->Handlers()[1]).ForceLevelReload());
    // This test has no fixture to clean up after it, so it clears the static slot itself.
    FrameworkSequence::SetLastSequence(nullptr);
}

// A start scene with the loader, the loading screen and the touch handler; a "Game" scene and one level
// template standing in for the game's; saves in a fresh data directory. No transitioner: the level load ends
// by hiding the loading screen at once.
class GameFlowTest : public ::testing::Test {
  protected:
    GameFlowTest() : _storage(_dir.path()) {
        _engine.services().provide(&_storage);
        // The save manager takes ownership and hands back a reference to the stored object; the
        // pointer kept here lets tests read and change the save directly. Both saves are added
        // before Initialize.
        _player = static_cast<PlayerSave*>(&_master.AddSave(std::make_unique<PlayerSave>()));
        _user = static_cast<UserSave*>(&_master.AddSave(std::make_unique<UserSave>()));
        _master.Initialize();
        // The session count, the current sequence and the events outlive a single test, so they
        // are put back here; otherwise a second test in the process would not look like a fresh
        // start.
        AppStartHandler::ResetSession();
        FrameworkSequence::SetLastSequence(nullptr);
        Bootstrapper::SetPlayerContext({false, true, "Start"});
        Game::Utils::Events::Reset();
        AnalyticsService::SetRecordingEnabled(true);
        AnalyticsService::StartAnalytics();

        auto scenes = std::make_unique<SceneSettings>();
        auto game = std::make_shared<SceneData>();
        // The names tie the settings to the engine registrations further down: "Game" must match a
        // registered scene and "Level00" a template key, or there is nothing to load.
        game->SetName("Game");
        game->SetSceneReference({-1, "Game", ""});
        scenes->AddScene("Game", game);
        auto level = std::make_shared<PrefabData>();
        level->SetName("Level00");
        level->SetCustomId("Level");
        level->SetPrefabRef("Level00");
        auto sequence = std::make_shared<LevelSequenceByLoop>();
        // With a single level in the loop, any level number has to lead to Level00, including the
        // 3 set in the reload test.
        sequence->SetLevels({level}, 0);
        scenes->AddLevelSequence("Main", sequence);
        _settings.Modules().push_back(std::move(scenes));
        _settings.Initialize();

        _engine.scenes().registerScene("Start", [](engine::Scene&) {});
        // The object's name is what the reload test searches for, to tell the old game scene from
        // the one loaded afterwards.
        _engine.scenes().registerScene("Game", [](engine::Scene&) {
            engine::Object::create("GameScene")->addComponent<StandInGameScene>();
        });
        // The template has to create its root under the parent it is given and return it; the
        // content component on that root is what the loader later reports as active.
        _engine.templates().add("Level00", [](engine::Object* parent) {
            engine::Object* root = engine::Engine::current().createObject("Level00", parent);
            root->addComponent<StandInLevel>();
            return root;
        });
        _engine.scenes().loadScene("Start");
        _loader = engine::Object::create("LoaderManager")->addComponent<LoaderManager>();
        engine::Object* loading = engine::Object::create("Loading");
        _loadingScreen = loading->addComponent<SceneLoadingScreen>();
        _bar = loading->addComponent<engine::Image>();
        _loadingScreen->SetLinks(loading->addComponent<engine::CanvasGroup>(), _bar, nullptr);
        engine::Object::create("Touch")->addComponent<TouchInputHandler>();
        _engine.frame(kDt);
    }
    ~GameFlowTest() override {
        // This body runs before the members are destroyed, so the sequence is dropped and the
        // journal closed while the engine, the storage and its directory still exist.
        FrameworkSequence::SetLastSequence(nullptr);
        Bootstrapper::ResetRun();
        TouchInputHandler::ResetManager();
        AnalyticsService::Journal().Close();
    }

    // Adds up frame steps until the time is reached, so one second is about 60 frames. Float
    // rounding can shift that by a frame, so use it for waits that are long enough, not for exact
    // counts.
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kDt) _engine.frame(kDt);
    }
    // Sends a press and a release at the same point straight to the static touch manager, without
    // running a frame. The reaction therefore happens within this call, and the tests check it on
    // the next line.
    void Touch() {
        TouchInputHandler::TOUCH_MANAGER().UpdateTouch(
            {engine::Touch{0, {10.f, 10.f}, {}, engine::TouchPhase::Began}}, kDt, {});
        TouchInputHandler::TOUCH_MANAGER().UpdateTouch(
            {engine::Touch{0, {10.f, 10.f}, {}, engine::TouchPhase::Ended}}, kDt, {});
    }
    // Keeps the lines whose text equals a step name exactly, in log order and with repeats. A
    // handler whose log line is reworded drops out of the result, so these names have to follow
    // the handlers.
    std::vector<std::string> FlowLines(const engine::LogCapture& log) const {
        static const std::vector<std::string> steps = {"App start",     "Game Load",     "Level Loaded",
                                                       "Ready to play", "Start playing", "Unload levels"};
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            for (const auto& step : steps)
                if (line.text == step) lines.push_back(step);
        return lines;
    }
    static constexpr float kDt = 1.f / 60.f;

    // Comes first because the storage opens its path, and being first it is also destroyed last,
    // after the members that may still use the files.
    engine::test::TempDir _dir;
    engine::Engine _engine;
    engine::Storage _storage;
    BrannicTools::Core::Save::SaveMaster _master;
    FrameworkSettings _settings;
    // These pointers own nothing: the saves belong to the save manager, the components to objects
    // in the engine.
    PlayerSave* _player = nullptr;
    UserSave* _user = nullptr;
    LoaderManager* _loader = nullptr;
    SceneLoadingScreen* _loadingScreen = nullptr;
    engine::Image* _bar = nullptr;
};

TEST_F(GameFlowTest, AFreshInstallLoadsTheGameAndLevelZeroAndTheFirstTouchEndsTheMainSequence) {
    engine::LogCapture log;
    const auto main = HandlerSequenceProvider::MainSequence();
    main->Start();
    // No frame has run since Start, so the session must be counted and the loading screen shown
    // within the call itself.
    EXPECT_EQ(_user->SessionCount, 1);
    EXPECT_TRUE(_loadingScreen->IsShown());
    RunSeconds(1.f);

    // Loaded: the game scene and the level, loading screen gone, waiting for the first touch.
    EXPECT_EQ(FlowLines(log),
              (std::vector<std::string>{"App start", "Game Load", "Level Loaded", "Ready to play"}));
    EXPECT_FALSE(_loadingScreen->IsShown());
    EXPECT_EQ(_bar->fillAmount(), 1.f) << "the bar ended full";
    ASSERT_EQ(_loader->GetAllLoadedLevelData().size(), 2u);
    EXPECT_NE(dynamic_cast<StandInLevel*>(_loader->ActiveContent()), nullptr);
    EXPECT_TRUE(TouchInputHandler::INSTANCE()->IsInputActive);
    EXPECT_TRUE(ReadyToPlayHandler::IsWaitingForFirstInput());
    // Loading is done, but the ready step has not continued, so the sequence stays current until
    // the touch below.
    EXPECT_EQ(FrameworkSequence::LastSequence(), main);
    EXPECT_FALSE(log.contains("progression_step")) << "no home screen, no menu step for level 0";

    Touch();
    EXPECT_EQ(FlowLines(log).back(), "Start playing");
    EXPECT_FALSE(ReadyToPlayHandler::IsWaitingForFirstInput());
    EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr) << "the sequence ended";
}

TEST_F(GameFlowTest, ReloadUnloadsAndReloadsTheGameSceneAndTheLevel) {
    // The temporary pointer dies with this statement; the static slot keeps the sequence alive
    // through the frames. It is played to its end, touch included, so the reload does not
    // interrupt it.
    HandlerSequenceProvider::MainSequence()->Start();
    RunSeconds(1.f);
    Touch();
    // The reference turns false once its object is destroyed, which makes it possible to ask about
    // the old scene after the unload; a plain pointer would dangle.
    const engine::Ref<engine::Object> firstScene = _engine.find("GameScene");
    ASSERT_TRUE(firstScene);
    const auto firstLevel = _loader->ActiveContentData();

    // Capturing begins after the first run, so the lines compared below come from the reload
    // alone.
    engine::LogCapture log;
    // Levels count from zero, so 3 is the fourth. The menu step that was absent for level 0 is
    // expected in this log.
    _player->LevelToLoad = 3;
    HandlerSequenceProvider::GetReloadLevelSequence()->Start();
    EXPECT_TRUE(_loadingScreen->IsShown());
    RunSeconds(1.f);
    EXPECT_EQ(FlowLines(log),
              (std::vector<std::string>{"Unload levels", "Game Load", "Level Loaded", "Ready to play"}));
    EXPECT_TRUE(firstLevel->IsDestroyed()) << "the next level replaces the previous one";
    EXPECT_EQ(_loader->GetAllLoadedLevelData().size(), 2u);
    EXPECT_FALSE(firstScene) << "the game scene was unloaded";
    EXPECT_NE(_engine.find("GameScene"), nullptr) << "and loaded afresh";
    // From the fourth level on, the home screen's step is reported.
    EXPECT_TRUE(log.contains("DICT EVENT : progression_step\n(step_type, menu)"));
    Touch();
    EXPECT_EQ(FlowLines(log).back(), "Start playing");
}

TEST_F(GameFlowTest, MissingContentHoldsTheSequenceBehindTheLoadingScreen) {
    // The module is emptied in place: the settings keep the same object, and only its scenes and
    // level sequences are gone.
    SceneSettings* scenes = _settings.GetModule<SceneSettings>();
    *scenes = SceneSettings();  // no "Game" scene, no sequence
    engine::LogCapture log;
    HandlerSequenceProvider::MainSequence()->Start();
    RunSeconds(1.f);
    EXPECT_TRUE(log.contains("Content data is null"));
    // Without content data the load step does not continue, so the later steps are not reached and
    // the screen stays up instead of revealing an empty game.
    EXPECT_TRUE(_loadingScreen->IsShown());
    EXPECT_EQ(FlowLines(log).back(), "Game Load");
}

}  // namespace
}  // namespace BrannicFramework

/*
 * Drives the content loader through a real engine, checking when the start, progress and finish
 * callbacks arrive and which instances remain registered. The fixture registers scenes and a level
 * template, loads a start scene, attaches the loader to an object and runs one frame. Tests pass
 * an asset to Load or Unload and then step the engine by hand, because a scene load needs several
 * frames while a template load completes inside the call. The finish callback hands back the
 * loaded data, and its content, identifier and destroyed state are then compared with the
 * manager's own list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLifetime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "loading/LoaderManager.h"
#include "loading/PrefabContent.h"
#include "loading/PrefabData.h"
#include "loading/SceneContent.h"
#include "loading/SceneData.h"

namespace BrannicTools::LoaderManager {
namespace {

// Adds nothing to its base; it gives a scene root a component that the loader can find as content.
struct TestSceneContent : SceneContent {};
struct TestPrefabContent : PrefabContent {};

constexpr float kDt = 1.f / 60.f;

// A start scene with the loader, a "Game" scene whose root carries its content, a scene without content,
// and a level template.
class LoaderManagerTest : public ::testing::Test {
  protected:
    // Registration precedes loadScene because scenes are looked up by name. The closing frame
    // means a test body starts with an engine that has already stepped once with the loader in
    // place.
    LoaderManagerTest() {
        engine.scenes().registerScene("Start", [](engine::Scene&) {});
        // Builds two objects but puts content on one of them, so the loader has to find the right
        // one; the progress test checks for the name GameScene.
        engine.scenes().registerScene("Game", [](engine::Scene&) {
            engine::Object* root = engine::Object::create("GameScene");
            root->addComponent<TestSceneContent>();
            engine::Object::create("Decor");
        });
        // The object here has no content component, so loading this scene ends in a log message
        // instead of a finish.
        engine.scenes().registerScene("Empty", [](engine::Scene&) { engine::Object::create("Nothing"); });
        // The parent is passed on so that the instance lands where the loader wants it; the
        // template test expects that to be under the loader's own object.
        engine.templates().add("Level07", [](engine::Object* parent) {
            engine::Object* root = engine::Engine::current().createObject("Level07", parent);
            root->addComponent<TestPrefabContent>();
            return root;
        });
        engine.scenes().loadScene("Start");
        manager = engine::Object::create("LoaderManager")->addComponent<LoaderManager>();
        engine.frame(kDt);
    }

    // Each call builds a new asset, so two calls with one name give distinct objects that share an
    // identifier. Without a custom identifier the name serves as one, which is why Unload answers
    // "Game" in the last test.
    static std::shared_ptr<SceneData> Scene(const std::string& sceneName, ContentData::LoadingMode mode) {
        auto data = std::make_shared<SceneData>();
        data->SetName(sceneName);
        data->SetSceneReference({-1, sceneName, ""});
        data->SetUnloadMode(mode);
        return data;
    }
    // The prefab reference must match the key the template was added under. A test may change the
    // name afterwards and still instantiate the same template.
    static std::shared_ptr<PrefabData> Level(ContentData::LoadingMode mode) {
        auto data = std::make_shared<PrefabData>();
        data->SetName("Level07");
        data->SetPrefabRef("Level07");
        data->SetUnloadMode(mode);
        return data;
    }
    // Steps whole frames until the sum reaches the duration, so 0.5 s takes about 30 frames.
    // Rounding in the float sum can shift the count by one, so callers ask for more time than a
    // load needs.
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kDt) engine.frame(kDt);
    }

    // gtest builds a new fixture per test, so each test gets its own engine and no loaded content
    // carries over.
    engine::Engine engine;
    LoaderManager* manager = nullptr;
};

TEST_F(LoaderManagerTest, SceneProgressRisesToExactlyOneOverAtLeastTheMinimumDurationBeforeTheFinish) {
    // Each sample pairs the time since the request with the reported value, so the checks below
    // can set the bar against the clock.
    std::vector<std::pair<double, float>> progress;
    double finishedAt = -1;
    std::shared_ptr<ContentData> finished;
    const double start = engine.time().time();
    manager->Load(
        Scene("Game", ContentData::LoadingMode::AlwaysUnloadBefore), {},
        [&](float p) { progress.emplace_back(engine.time().time() - start, p); },
        [&](const std::shared_ptr<ContentData>& data) {
            finishedAt = engine.time().time() - start;
            finished = data;
        });
    RunSeconds(2.f);

    // The scene itself is built within a few frames; the bar still takes its time.
    ASSERT_TRUE(finished);
    ASSERT_FALSE(progress.empty());
    EXPECT_GE(finishedAt, SceneData::MIN_LOADING_DURATION);
    // Compared exactly rather than with a tolerance: the last report has to be 1 itself.
    EXPECT_EQ(progress.back().second, 1.f);
    // Equal neighbours are allowed, a drop is not.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].second, progress[i - 1].second);
    // Until the minimum duration has passed, the bar must stay at or below MIN_LOADING_RATIO, even
    // when the scene is ready long before.
    for (const auto& [time, value] : progress) {
        if (time < SceneData::MIN_LOADING_DURATION) {
            EXPECT_LE(value, SceneData::MIN_LOADING_RATIO) << "at " << time;
        }
    }
    // The last report and the finish may share a frame, so equal times pass.
    EXPECT_LE(progress.back().first, finishedAt);

    // The loaded copy points at the scene's content, which is the active content.
    Content* content = finished->Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->object().name(), "GameScene");
    // The link runs both ways: the data leads to the content, and the content leads back to the
    // same data object.
    EXPECT_EQ(content->ContentData(), finished);
    EXPECT_TRUE(content->IsActivated());
    EXPECT_EQ(manager->ActiveContent(), content);
    EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
}

TEST_F(LoaderManagerTest, AlwaysUnloadBeforeUnloadsAndDestroysTheFirstInstanceBeforeTheSecondStarts) {
    const auto asset = Scene("Game", ContentData::LoadingMode::AlwaysUnloadBefore);
    std::shared_ptr<ContentData> first;
    manager->Load(asset, {}, {}, [&](const std::shared_ptr<ContentData>& data) { first = data; });
    RunSeconds(1.f);
    ASSERT_TRUE(first);

    std::vector<std::string> journal;
    // The handler writes to a local journal by reference while the engine outlives the test body,
    // so the connection is kept and removed before the journal goes out of scope.
    const engine::Connection listener = engine.scenes().sceneUnloaded.add(
        test::TestLifetime(), [&](const std::string& name) { journal.push_back("unloaded " + name); });
    std::shared_ptr<ContentData> second;
    manager->Load(
        asset, [&] { journal.push_back("start"); }, {},
        [&](const std::shared_ptr<ContentData>& data) {
            journal.push_back("finish");
            second = data;
        });
    EXPECT_TRUE(journal.empty()) << "the start waits for the unload";
    RunSeconds(1.f);

    engine.scenes().sceneUnloaded.remove(listener);
    EXPECT_EQ(journal, (std::vector<std::string>{"unloaded Game", "start", "finish"}));
    // The test's own shared pointer keeps the first data object alive, so its flag can still be
    // read after the manager has let go of it.
    EXPECT_TRUE(first->IsDestroyed());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager->GetAllLoadedLevelData(), (std::vector<std::shared_ptr<ContentData>>{second}));
    // Both loads use the same scene name, so this shows that unloading the first instance did not
    // take the second with it.
    EXPECT_NE(engine.scenes().getSceneByName("Game"), nullptr);
}

TEST_F(LoaderManagerTest, IgnoreIfAlreadyLoadedAnswersWithTheLoadedInstanceAtOnce) {
    const auto asset = Scene("Game", ContentData::LoadingMode::IgnoreIfAlreadyLoaded);
    std::shared_ptr<ContentData> first;
    manager->Load(asset, {}, {}, [&](const std::shared_ptr<ContentData>& data) { first = data; });
    RunSeconds(1.f);
    ASSERT_TRUE(first);

    int starts = 0, progresses = 0;
    std::shared_ptr<ContentData> second;
    manager->Load(
        asset, [&] { ++starts; }, [&](float) { ++progresses; },
        [&](const std::shared_ptr<ContentData>& data) { second = data; });
    EXPECT_EQ(second, first) << "inside the call";
    // Frames run before the counters are read, so a start or progress call that came late would be
    // caught too.
    RunSeconds(0.5f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(progresses, 0);
    EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
}

TEST_F(LoaderManagerTest, TemplatesFinishInsideTheCallBeforeActivationAndMayBeLoadedManyTimes) {
    const auto asset = Level(ContentData::LoadingMode::AllowMultipleInstance);
    std::vector<std::shared_ptr<ContentData>> loaded;
    // Starts as true so that the check below fails if the finish callback does not run.
    bool activeAtFinish = true;
    // No frame runs in this test, so everything checked below happened inside the Load and Unload
    // calls.
    for (int i = 0; i < 2; ++i) {
        manager->Load(asset, {}, {}, [&](const std::shared_ptr<ContentData>& data) {
            loaded.push_back(data);
            activeAtFinish = data->Content()->IsActivated();
        });
    }
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_FALSE(activeAtFinish) << "the finish callback runs before activation";
    EXPECT_NE(loaded[0], loaded[1]);
    EXPECT_EQ(loaded[0]->Id(), loaded[1]->Id());
    EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 2u);
    // Instantiated under the loader, activated, and the last one is the active content.
    Content* content = loaded[1]->Content();
    EXPECT_TRUE(content->IsActivated());
    EXPECT_EQ(content->object().parent(), &manager->object());
    EXPECT_EQ(manager->ActiveContent(), content);
    EXPECT_EQ(manager->ActiveContentData(), loaded[1]);

    // Unloading the authored asset takes out one instance of that identifier, deactivated at once.
    auto* instance = static_cast<PrefabData*>(loaded[0].get())->Instance();
    std::string unloadedId;
    manager->Unload(asset, [&](const std::string& id) { unloadedId = id; });
    EXPECT_EQ(unloadedId, "Level07");
    EXPECT_FALSE(instance->activeSelf());
    // Two instances match the identifier, and the earlier one goes: loaded[0] is destroyed,
    // loaded[1] stays, and the list falls from 2 to 1.
    EXPECT_TRUE(loaded[0]->IsDestroyed());
    EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
}

TEST_F(LoaderManagerTest, CustomIdentifiersMakeDifferentAssetsOnePieceSoTheNextLevelReplacesThePrevious) {
    auto first = Level(ContentData::LoadingMode::AlwaysUnloadBefore);
    auto next = Level(ContentData::LoadingMode::AlwaysUnloadBefore);
    first->SetCustomId("Level");
    // The two assets differ in name, Level07 and Level08, but share the identifier "Level", so the
    // second load counts as a reload of the first.
    next->SetName("Level08");
    next->SetCustomId("Level");
    std::shared_ptr<ContentData> a, b;
    manager->Load(first, {}, {}, [&](const std::shared_ptr<ContentData>& data) { a = data; });
    // The data is already set here because a template load finishes inside the call. The cast
    // holds because Level builds PrefabData.
    engine::Object* previous = static_cast<PrefabData*>(a.get())->Instance();
    manager->Load(next, {}, {}, [&](const std::shared_ptr<ContentData>& data) { b = data; });
    ASSERT_TRUE(b);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(previous->isDestroyed());
    EXPECT_EQ(manager->GetAllLoadedLevelData(), (std::vector<std::shared_ptr<ContentData>>{b}));
}

TEST_F(LoaderManagerTest, FailuresAreLoggedAndNeverFinish) {
    engine::LogCapture log;
    int starts = 0, finishes = 0;
    // A null asset still gets its start callback, so a caller that opens a loading screen on start
    // cannot count on a finish to close it.
    manager->Load(
        nullptr, [&] { ++starts; }, {}, [&](const std::shared_ptr<ContentData>&) { ++finishes; });
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(log.contains("Content data is null"));

    manager->Load(Scene("Empty", ContentData::LoadingMode::AlwaysUnloadBefore), {}, {},
                  [&](const std::shared_ptr<ContentData>&) { ++finishes; });
    // The same two seconds are enough for the scene load in the progress test to finish, so a
    // finish that was on its way would have arrived.
    RunSeconds(2.f);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(log.contains("Content does not exist in scene Empty"));

    // Unloading what is not loaded answers at once with the data's identifier.
    std::string id;
    manager->Unload(Scene("Game", ContentData::LoadingMode::AlwaysUnloadBefore),
                    [&](const std::string& i) { id = i; });
    EXPECT_EQ(id, "Game");
}

}  // namespace
}  // namespace BrannicTools::LoaderManager

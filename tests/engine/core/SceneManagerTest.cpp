/*
 * Loads and unloads scenes by name through an Engine and checks the outcome by operation progress,
 * by looking objects up, and by the log. A name has to be registered with a builder, which creates
 * the scene's objects, before it can be loaded. Asynchronous operations advance only as frames are
 * run.
 */
#include <gtest/gtest.h>

#include "TestLifetime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(SceneManager, AsyncLoadReportsRisingProgressAndFinishes) {
    Engine engine;
    int built = 0;
    engine.scenes().registerScene("Game", [&](Scene&) {
        ++built;
        Object::create("thing");
    });
    auto op = engine.scenes().loadSceneAsync("Game");
    ASSERT_TRUE(op);
    bool completed = false;
    op->completed.add(test::TestLifetime(), [&] { completed = true; });
    // Lies below any progress, so the first comparison holds even at 0.
    float last = -1.f;
    int frames = 0;
    // The frame limit turns a load that never finishes into a failed check instead of a hang.
    while (!op->isDone() && frames < 100) {
        engine.frame(1 / 60.f);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_GT(frames, 1) << "loading spans frames";
    EXPECT_EQ(built, 1);
    EXPECT_NE(engine.find("thing"), nullptr);
}

TEST(SceneManager, ActivationCanBeHeldAtNinetyPercent) {
    Engine engine;
    engine.scenes().registerScene("Game", [](Scene&) {});
    auto op = engine.scenes().loadSceneAsync("Game");
    // Set before the first frame, so the load cannot complete by itself. Ten frames leave it at
    // 0.9, and a single one after the release finishes it.
    op->allowSceneActivation = false;
    engine.run(10);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    engine.run(1);
    EXPECT_TRUE(op->isDone());
}

TEST(SceneManager, UnloadRemovesOnlyThatScenesObjectsAndKeepsPersistentOnes) {
    Engine engine;
    engine.scenes().registerScene("Start", [](Scene&) { Object::create("start-obj"); });
    engine.scenes().registerScene("Game", [](Scene&) {
        Object::create("game-obj");
        Object::create("kept")->dontDestroyOnLoad();
    });
    engine.scenes().loadScene("Start");
    // Adds Game next to Start and does not replace it; finding start-obj at the end depends on
    // that.
    engine.scenes().loadScene("Game");
    Ref<Object> gameObj(engine.find("game-obj"));
    ASSERT_TRUE(gameObj);
    auto op = engine.scenes().unloadSceneAsync("Game");
    ASSERT_TRUE(op);
    engine.run(5);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(gameObj);
    EXPECT_NE(engine.find("start-obj"), nullptr);
    EXPECT_NE(engine.find("kept"), nullptr);
    EXPECT_EQ(engine.scenes().getSceneByName("Game"), nullptr);
}

TEST(SceneManager, UnknownSceneIsAnErrorNotACrash) {
    Engine engine;
    LogCapture log;
    EXPECT_EQ(engine.scenes().loadSceneAsync("Nope"), nullptr);
    EXPECT_EQ(engine.scenes().loadScene("Nope"), nullptr);
    EXPECT_TRUE(log.contains("Nope"));
}

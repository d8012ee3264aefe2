/*
 * Tests the line that shows where a thrown blob will fly. The prediction runs in a private physics
 * scene holding a double of the enemy and a proxy for the blob, and its result is read back from
 * the line's points. The first request of a frame is computed at once, while later ones wait and
 * only the newest survives, so tests run a frame before a request whose result they need
 * immediately. The last test compares the predicted points with a real throw, step by step.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestLifetime.h"
#include "engine/render/LineRenderer.h"
#include "game/data/BlobData.h"
#include "game/enemy/EnemyDummy.h"
#include "game/prediction/DummyBlob.h"
#include "input/FingerTouch.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using Testing::ThrowScene;

// Every direct request uses the same values, so differences between paths come from the start
// position alone.
BlobPhysicsData Physics() {
    return {BombSettings::kDefaultDampingFactor, 0.3f, 0.1f, 3.f};
}

class PredictionManagerTest : public ::testing::Test {
  protected:
    // Returns the number of points on the line after one prediction from the given position, with
    // the throw force left at its default.
    int PointsFrom(glm::vec2 position) {
        // A new frame: predictions of the same frame are coalesced.
        scene.engine.run(1);
        scene.prediction->Predict(glm::vec3(position, 0.f), BombSettings::kDefaultThrowForce, Physics());
        return scene.prediction->Line()->positionCount();
    }

    ThrowScene scene;
};

TEST_F(PredictionManagerTest, PointCountsFollowTheFlight) {
    const int max = scene.prediction->MaxIterations();
    // The cap must leave ample room, or a path cut short by contact could not be told from one
    // that simply ran out of steps.
    ASSERT_GE(max, 150);

    // Aimed past the zone: never attracted, never touching anything.
    EXPECT_EQ(PointsFrom({9.f, -6.f}), max);

    // Aimed at the enemy: the points stop before the step that touches it, at the enemy's side.
    const int hit = PointsFrom({0.3f, -6.f});
    EXPECT_GT(hit, 3);
    EXPECT_LT(hit, max);
    const glm::vec3 last = scene.prediction->Line()->getPosition(hit - 1);
    // The distance from the gravity centre, less 2, must lie between the dummy's radius, with 0.05
    // of slack, and 1.5. The path may then neither run into the enemy nor stop well short of it.
    const float surface = glm::length(glm::vec2(last) - scene.enemy->GravityCenter()) - 2.f;
    EXPECT_GT(surface, DummyBlob::kRadius - 0.05f);
    EXPECT_LT(surface, 1.5f);

    // Just under the body: the first step already touches it.
    EXPECT_EQ(PointsFrom({0.f, -0.3f}), 0);

    // The same start filled the whole line above, so zero points here can only come from the new
    // cap.
    scene.prediction->SetMaxIterations(0);
    EXPECT_EQ(PointsFrom({9.f, -6.f}), 0);
}

// Guards against the private scene filling up: neither a repeated obstacle name nor repeated
// predictions may leave extra objects or bodies in it.
TEST_F(PredictionManagerTest, OnePrivateWorldHoldsTheEnemyDoubleAndTheProxy) {
    engine::Scene* world = scene.prediction->PredictionScene();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->name(), PredictionManager::PREDICTION_SCENE_NAME);
    EXPECT_TRUE(scene.prediction->HasObstacle(PredictionObstacles::ENEMY_OBSTACLE_NAME));
    ASSERT_NE(scene.enemy->Dummy(), nullptr);
    const engine::Ref<engine::Object> first(&scene.enemy->Dummy()->object());

    // A second "Monster" is refused and the first copy stays.
    EXPECT_EQ(scene.prediction->AddObstacle(PredictionObstacles::ENEMY_OBSTACLE_NAME, scene.enemy->object()),
              nullptr);
    // A frame passes before the check, so a copy that was merely queued for destruction would be
    // gone by now.
    scene.engine.run(1);
    EXPECT_TRUE(first);
    EXPECT_EQ(first->scene(), world);
    EXPECT_EQ(world->rootObjects().size(), 2u);  // the double and the proxy

    PointsFrom({0.3f, -6.f});
    // Counted after one prediction has already run, so anything the first one sets up is part of
    // the baseline. Five more must add nothing.
    const int bodies = scene.prediction->PredictionWorld()->bodyCount();
    for (int i = 0; i < 5; ++i) PointsFrom({0.3f, -6.f});
    EXPECT_EQ(scene.prediction->PredictionWorld()->bodyCount(), bodies);
    EXPECT_EQ(world->rootObjects().size(), 2u);
}

TEST_F(PredictionManagerTest, RequestsWithinOneFrameComputeOnceAndTheLastOneWins) {
    scene.engine.run(1);
    const std::int64_t before = scene.prediction->PredictionCount();
    scene.prediction->Predict({9.f, -6.f, 0.f}, BombSettings::kDefaultThrowForce, Physics());
    scene.prediction->Predict({0.3f, -6.f, 0.f}, BombSettings::kDefaultThrowForce, Physics());
    scene.prediction->Predict({9.5f, -6.f, 0.f}, BombSettings::kDefaultThrowForce, Physics());
    // Only the first of the three requests has been computed, so the line still starts at x = 9.
    EXPECT_EQ(scene.prediction->PredictionCount(), before + 1);
    EXPECT_FLOAT_EQ(scene.prediction->Line()->getPosition(0).x, 9.f);

    // The frame's last request is drawn at the end of the next frame, which brought no newer one.
    scene.engine.run(1);
    EXPECT_EQ(scene.prediction->PredictionCount(), before + 2);
    EXPECT_FLOAT_EQ(scene.prediction->Line()->getPosition(0).x, 9.5f);

    // Reset drops the path and any request still waiting.
    scene.prediction->Predict({0.3f, -6.f, 0.f}, BombSettings::kDefaultThrowForce, Physics());
    scene.prediction->Reset();
    scene.engine.run(3);
    EXPECT_EQ(scene.prediction->Line()->positionCount(), 0);
    // The count stays at two because the waiting request was computed during the previous frame.
    // The one made after it had to wait in turn, and Reset dropped it before it was computed.
    EXPECT_EQ(scene.prediction->PredictionCount(), before + 2);
}

TEST_F(PredictionManagerTest, ThePredictedPathIsTheRealFlightUpToTheFirstContact) {
    scene.rules.started = true;
    Blob* blob = scene.thrower->CurrentBlob();
    ASSERT_NE(blob, nullptr);
    BrannicTools::TouchInput::FingerTouch finger;
    finger.current = scene.ScreenOf({0.7f, -6.f});
    // Starts a fresh frame, so the prediction asked for by the touch is computed at once instead
    // of waiting.
    scene.engine.run(1);
    scene.thrower->OnTouchDown(finger);
    const engine::LineRenderer& line = *scene.prediction->Line();
    // A copy, because the throw that follows may change the line.
    const std::vector<glm::vec3> predicted = line.positions();
    ASSERT_GT(predicted.size(), 5u);
    // Fewer points than the cap means the path ended at a contact, which is what the flight below
    // is measured against.
    ASSERT_LT(predicted.size(), static_cast<std::size_t>(scene.prediction->MaxIterations()));

    std::vector<glm::vec2> flown;
    const engine::Ref<Blob> thrown(blob);
    const engine::Ref<engine::Object> holder(scene.Holder());
    bool touched = false;
    // Records the blob after each physics step until it is attached to the holder. The step that
    // makes contact is left out, since the prediction also stops before it. The handler is added
    // before the release so that the first step of the flight is not missed.
    scene.engine.afterFixedStep.add(test::TestLifetime(), [&] {
        if (!thrown || touched) return;
        touched = thrown->object().parent() == holder.get();
        if (!touched) flown.push_back(glm::vec2(thrown->transform().position()));
    });
    scene.thrower->OnTouchUp(finger);
    scene.Run(2.f);
    ASSERT_TRUE(touched);
    // With equal counts, index i is the same physics step in both lists, and the points can be
    // compared pair by pair.
    ASSERT_EQ(flown.size(), predicted.size());
    float worst = 0.f;
    for (std::size_t i = 0; i < flown.size(); ++i)
        worst = std::max(worst, glm::length(flown[i] - glm::vec2(predicted[i])));
    EXPECT_LT(worst, 0.05f);
}

}  // namespace
}  // namespace Game

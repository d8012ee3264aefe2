#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestLifetime.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/BlobData.h"
#include "game/enemy/Digger.h"
#include "game/enemy/EnemyRotationController.h"
#include "game/pools/DiggersPooler.h"
#include "input/FingerTouch.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using Testing::ThrowScene;
using Testing::ThrowSceneOptions;

constexpr const char* kSpin = R"({"_patternsExecution": "Repeat", "_patternBlendTime": 0,
    "_enemyPatterns": [{"rotation": "Right", "duration": 4, "angle": 360, "easing": "Linear"}]})";

std::vector<Blob*> ActiveBlobs(const ThrowScene& scene, BlobFamily family, int level) {
    std::vector<Blob*> found;
    for (Blob* blob : scene.thrower->Pooler()->GetActiveBlobs())
        if (blob->BlobData()->Family() == family && blob->BlobData()->Level() == level) found.push_back(blob);
    return found;
}

std::vector<Digger*> ActiveCraters(const ThrowScene& scene) {
    return scene.enemy->Diggers()->object().getComponentsInChildren<Digger>(false);
}

TEST(BlobPlayTest, AThrownBlobIsPulledInSticksAndTurnsWithTheEnemy) {
    ThrowSceneOptions options;
    options.patterns = Testing::MakePatterns(kSpin);
    ThrowScene scene(options);
    scene.enemy->StartRotationPatterns();
    Blob* blob = scene.thrower->CurrentBlob();
    ASSERT_NE(blob, nullptr);

    BrannicTools::TouchInput::FingerTouch finger;
    finger.current = scene.ScreenOf({1.2f, -6.f});
    scene.thrower->OnTouchDown(finger);
    scene.thrower->OnTouchUp(finger);
    scene.Run(0.1f);
    EXPECT_GT(blob->Body()->velocity().y, 10.f);  // flies up
    // Fast enough to pass through thin parts between two steps: checked continuously in flight,
    // and, once stuck, discretely like any resting body (a crowd of stuck blobs costs far less).
    EXPECT_EQ(blob->Body()->collisionDetectionMode(), engine::CollisionDetectionMode2D::Continuous);
    scene.Run(1.4f);
    EXPECT_TRUE(blob->IsAttracted());
    ASSERT_EQ(blob->object().parent(), scene.Holder());
    EXPECT_EQ(blob->Body()->collisionDetectionMode(), engine::CollisionDetectionMode2D::Discrete);

    // Relative to the turning part of the enemy the blob stays put while the enemy turns.
    engine::Transform& turning = scene.Holder()->transform();
    const glm::vec3 start = turning.inverseTransformPoint(blob->transform().position());
    const float startAngle = turning.eulerAngles().z;
    float drift = 0.f;
    for (int frame = 0; frame < 180; ++frame) {
        scene.engine.run(1, 1.f / 60.f);
        drift =
            std::max(drift, glm::length(turning.inverseTransformPoint(blob->transform().position()) - start));
    }
    EXPECT_LT(drift, 0.05f);
    EXPECT_GT(std::abs(turning.eulerAngles().z - startAngle), 60.f);  // it did turn (270° in 3 s)
    // And it rests against the body, about a blob's radius off the outline.
    const float distance =
        glm::length(glm::vec2(blob->transform().position()) - scene.enemy->GravityCenter());
    EXPECT_NEAR(distance, 2.f + BlobTemplate::Radius(1), 0.06f);
}

class MergeTest : public ::testing::Test {
  protected:
    // Two twins touching each other just above the top of the enemy, both attracted.
    std::pair<Blob*, Blob*> Twins(int level) {
        const float r = BlobTemplate::Radius(level);
        const float y = 2.f + 2.f + r;
        return {scene.PlaceBlob(BlobFamily::Fire, level, {-r * 0.98f, y}),
                scene.PlaceBlob(BlobFamily::Fire, level, {r * 0.98f, y})};
    }

    ThrowScene scene;
};

TEST_F(MergeTest, TwinsMergeIntoTheNextLevelWhereTheyMetAfterACraterAndAPush) {
    auto [a, b] = Twins(1);
    // A witness only the blast can move: on the thrower's layer, which the zone does not catch.
    Blob* witness = scene.PlaceBlob(BlobFamily::Fire, 3, {0.3f, 5.f}, false);
    witness->object().setLayer(0);
    const float before = scene.enemy->CurrentEnemySize();
    const glm::vec2 enemyAt(scene.enemy->object().transform().position());
    std::vector<glm::vec3> explosions;
    a->OnExploded.add(test::TestLifetime(), [&](glm::vec3 p) { explosions.push_back(p); });
    const BlobData& data = *a->BlobData();

    scene.Run(0.05f);
    EXPECT_TRUE(a->IsMerged());
    EXPECT_TRUE(b->IsMerged());
    scene.Run(data.MergeDelay() * 0.5f);
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_EQ(witness->Body()->velocity(), glm::vec2(0.f));

    int frames = 0;
    while (explosions.empty() && frames++ < 60) scene.engine.run(1, 1.f / 60.f);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(b->object().activeSelf());
    ASSERT_EQ(explosions.size(), 1u);
    const glm::vec2 q(explosions[0]);
    EXPECT_NEAR(q.x, 0.f, 0.05f);
    EXPECT_NEAR(q.y, 4.2f, 0.1f);

    // The crater is carved where they met (the enemy shakes from the hit, carrying it along).
    EXPECT_LT(scene.enemy->CurrentEnemySize(), before);
    const std::vector<Digger*> craters = ActiveCraters(scene);
    ASSERT_EQ(craters.size(), 1u);
    const glm::vec2 shake = glm::vec2(scene.enemy->object().transform().position()) - enemyAt;
    EXPECT_LT(glm::length(glm::vec2(craters[0]->transform().position()) - shake - q), 1e-3f);
    // The witness took the blast's impulse: away from it, and back towards the enemy's centre.
    const glm::vec2 w(witness->transform().position());
    const glm::vec2 impulse = data.ExplosionForce() * (1.f + a->StatRate()) * (w - q) +
                              scene.thrower->PhysicsData().ExplosionCenterDirectionFactor * (enemyAt - w);
    const glm::vec2 expected = impulse / witness->BlobData()->Mass();
    EXPECT_LT(glm::length(witness->Body()->velocity() - expected), 1e-3f) << witness->Body()->velocity().x;

    // After the evolution delay a level-2 blob appears where they met and grows to full size.
    std::vector<Blob*> grown;
    frames = 0;
    while (grown.empty() && frames++ < 60) {
        scene.engine.run(1, 1.f / 60.f);
        grown = ActiveBlobs(scene, BlobFamily::Fire, 2);
    }
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_TRUE(grown[0]->Pooled());
    // Placed at the contact point under the enemy, whose hit shake has carried it a little since.
    EXPECT_LT(glm::length(glm::vec2(grown[0]->transform().position()) - q), 0.1f);
    EXPECT_LT(grown[0]->transform().localScale().x, 0.5f);
    scene.Run(0.25f);
    EXPECT_NEAR(grown[0]->transform().localScale().x, 1.f, 1e-4f);
    // It is caught by the zone and comes to rest on the enemy like a thrown blob.
    scene.Run(1.f);
    EXPECT_TRUE(grown[0]->IsAttracted());
    EXPECT_EQ(grown[0]->object().parent(), scene.Holder());
}

TEST_F(MergeTest, ALevelThreePairCarvesAndLeavesNothing) {
    auto [a, b] = Twins(3);
    const float before = scene.enemy->CurrentEnemySize();
    scene.Run(a->BlobData()->MergeDelay() + a->BlobData()->EvolutionDelay() + 0.5f);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(b->object().activeSelf());
    EXPECT_LT(scene.enemy->CurrentEnemySize(), before);
    // Nothing is left in play but the blob waiting on the thrower.
    EXPECT_EQ(scene.thrower->Pooler()->GetActiveBlobs(), std::vector<Blob*>{scene.thrower->CurrentBlob()});
}

}  // namespace
}  // namespace Game

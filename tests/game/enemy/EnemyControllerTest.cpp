/*
 * Drives an enemy through spawning, carving, face changes, shaking, exploding and turning, and
 * checks what each leaves behind. A hit cuts the body's polygons, and the tests compare the result
 * across the collider, the physics double, the crater fader and the progress sent to listeners.
 * Sizes are in fixed-point square units, 1000 steps per unit of length, so the 4 by 4 square used
 * almost throughout measures 16e6. The fixture gives every test its own scene, and anything that
 * takes time moves only when a test runs frames on that scene's engine.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "EnemyTestSupport.h"
#include "TestLifetime.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemy/ColliderGenerator.h"
#include "game/enemy/DecalProjector.h"
#include "game/enemy/Digger.h"
#include "game/enemy/DiggersFader.h"
#include "game/enemy/EnemyDummy.h"
#include "game/enemy/EnemyFace.h"
#include "game/enemy/EnemyFeedbacks.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/enemy/EnemyRotationController.h"
#include "game/pools/DiggersPooler.h"

namespace Game {
namespace {

using Path = std::vector<glm::vec2>;

// Counter-clockwise square with `perSide` points per side (the body's texture estimate reads 51 vertices).
Path Square(float x0, float y0, float x1, float y1, int perSide = 16) {
    Path path;
    auto edge = [&](glm::vec2 a, glm::vec2 b) {
        // Each side leaves out its end point, which the next side adds as its start, so no corner
        // appears twice. The default of 16 gives 64 points, enough for the 51 the texture estimate
        // reads.
        for (int i = 0; i < perSide; ++i) path.push_back(a + (b - a) * (static_cast<float>(i) / perSide));
    };
    edge({x0, y0}, {x1, y0});
    edge({x1, y0}, {x1, y1});
    edge({x1, y1}, {x0, y1});
    edge({x0, y1}, {x0, y0});
    return path;
}

// Signed area, positive for counter-clockwise paths: each step adds the cross product of the
// previous point j and point i, with j starting at the last point to close the loop. An empty path
// gives 0 because the loop never runs. Sums are kept in double since fixed-point products run into
// the millions, where float starts to lose whole units.
double ShoelaceArea(const Path& path) {
    double sum = 0;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
        sum += double(path[j].x) * path[i].y - double(path[i].x) * path[j].y;
    return sum / 2;
}

class EnemyControllerTest : public ::testing::Test {
  protected:
    // Checks the data with EXPECT rather than ASSERT, because ASSERT returns without a value and
    // so cannot be used in a function that returns a pointer.
    EnemyController* SpawnSquare(int destroyPercentage = 60, std::vector<Path> holes = {}) {
        auto data = Testing::MakeEnemyData(Square(-2, -2, 2, 2), holes, destroyPercentage);
        EXPECT_TRUE(data);
        return scene.Spawn(data, Testing::MakePatterns(kRepeat));
    }

    // A quarter turn per second at constant speed, so the angle at a given moment is easy to work
    // out.
    static constexpr const char* kRepeat =
        R"({"_patternsExecution": "Repeat", "_patternBlendTime": 0.5, "_enemyPatterns": [
            {"rotation": "Right", "duration": 1, "angle": 90, "easing": "Linear"}]})";

    Testing::EnemyScene scene;
};

TEST_F(EnemyControllerTest, InitMeasuresTheOutlineMinusItsHolesAndGivesTheDoubleTheSamePaths) {
    // The outline covers 4 by 4 = 16 square units and the hole 1 by 1, which leaves 15, or 15e6 in
    // fixed point.
    EnemyController* enemy = SpawnSquare(60, {Square(-1, -1, 0, 0, 4)});
    EXPECT_FLOAT_EQ(enemy->StartEnemySize(), 15e6f);
    EXPECT_FLOAT_EQ(enemy->CurrentEnemySize(), 15e6f);
    EXPECT_FLOAT_EQ(enemy->LastProgress(), 1.f);

    engine::PolygonCollider2D* collider = enemy->Collider()->Collider();
    ASSERT_EQ(collider->pathCount(), 2);
    EXPECT_FALSE(enemy->Body()->Renderer()->mesh().empty());
    static_cast<void>(scene.World().simulate(0.02f));
    EXPECT_EQ(collider->shapeCount(), 2);

    ASSERT_TRUE(enemy->Dummy());
    const engine::PolygonCollider2D* copy = enemy->Dummy()->Collider()->Collider();
    ASSERT_EQ(copy->pathCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(copy->getPath(i), collider->getPath(i));
    // The double is physics only: nothing of it is drawn, and it carries no craters.
    for (auto* renderer : enemy->Dummy()->object().getComponentsInChildren<engine::Renderer>(true))
        EXPECT_FALSE(renderer->enabled());
    scene.engine.run(1);
    EXPECT_FALSE(enemy->Dummy()->object().getComponentInChildren<DiggersPooler>(true));
}

TEST_F(EnemyControllerTest, WorldCutsReachATurnedScaledBodyAndSliversFallAway) {
    auto data = Testing::MakeEnemyData(Square(-2, -2, 2, 2), {}, 60, 0.5f);
    EnemyController* enemy = scene.Spawn(data, {}, {3.f, 1.f});
    // With the offset, the half scale and this quarter turn all in play, a cut that skipped any
    // part of the conversion from world to body space would land in the wrong place.
    enemy->Rotation()->transform().setLocalEulerAngles({0.f, 0.f, 90.f});
    EnemyMeshGenerator* body = enemy->Body();
    ASSERT_EQ(body->transform().localScale(), glm::vec3(0.5f));

    // A strip across the body in its own units, leaving a 0.015-wide sliver (0.06 square units, a crumb)
    // along its left edge, handed over in world space.
    const glm::mat4 toWorld = body->transform().localToWorldMatrix();
    Path world;
    // The strip runs from -3 to 3 while the body ends at -2 and 2, so it cuts right through and
    // separates the sliver. The fourth component of 1 makes the body's position count in the
    // conversion.
    for (glm::vec2 p : Path{{-1.985f, -3.f}, {-1.5f, -3.f}, {-1.5f, 3.f}, {-1.985f, 3.f}})
        world.emplace_back(toWorld * glm::vec4(p, 0.f, 1.f));
    // The steps are taken by hand here instead of through Hit. The order matters: the cut has to
    // be applied to the mesh before the collider is built from the resulting polygons.
    body->AddCutPoints(world);
    body->UpdateMesh();
    enemy->Collider()->GenerateCollider(body->PolygonsDictionary());

    EXPECT_EQ(body->PolygonsDictionary().size(), 1u);
    EXPECT_EQ(enemy->Collider()->Collider()->pathCount(), 1);
    // What remains is 3.5 wide and 4 high in body units, untouched by the 0.5 scale. Shifting the
    // cut edge by one fixed-point step changes the area by 1 x 4000, which the tolerance of 4100
    // allows; a sliver left in place would add 60000 and fail.
    EXPECT_NEAR(body->MeshSize(), 3.5f * 4.f * 1e6f, 4100.f);
}

TEST_F(EnemyControllerTest, ACraterInsideTheBodyPiercesAHoleInBodyColliderAndDouble) {
    EnemyController* enemy = SpawnSquare();
    std::vector<float> hits;
    enemy->OnEnemyHit.add(test::TestLifetime(),
                          [&](glm::vec2, float progress, int) { hits.push_back(progress); });
    enemy->Hit(BlobFamily::Water, 1, {0.2f, -0.3f});

    ASSERT_EQ(enemy->Fader()->Count(), 1);
    // Blob levels count from 1 and pool indices from 0, so the level 1 hit takes its crater from
    // index 0.
    Digger* crater = enemy->Diggers()->Pools().At(BlobFamily::Water, 0)->PooledObjects.front().get();
    ASSERT_TRUE(crater->object().activeSelf());
    EXPECT_EQ(crater->transform().position(), glm::vec3(0.2f, -0.3f, 0.f));
    // The hole is the cut exactly as it reached polygon space (truncated to fixed point).
    const engine::IntPath& cut = enemy->Body()->Generator().CutPath();
    ASSERT_EQ(cut.size(), crater->CutShape().size());
    Path cutPoints;
    for (const engine::IntPoint& p : cut)
        cutPoints.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    EXPECT_FLOAT_EQ(enemy->CurrentEnemySize(), static_cast<float>(16e6 - ShoelaceArea(cutPoints)));
    // Two lengths scaled by 1000 make an area scaled by 1e6. Truncation moves the points slightly,
    // hence the one percent margin.
    EXPECT_NEAR(ShoelaceArea(cutPoints), ShoelaceArea(crater->CutPoints()) * 1e6,
                0.01 * ShoelaceArea(cutPoints));

    // Path 0 is still the outline and path 1 is the new hole, as the crater does not touch the
    // edge.
    EXPECT_EQ(enemy->Collider()->Collider()->pathCount(), 2);
    EXPECT_EQ(enemy->Dummy()->Collider()->Collider()->pathCount(), 2);
    EXPECT_EQ(enemy->Dummy()->Collider()->Collider()->getPath(1), enemy->Collider()->Collider()->getPath(1));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0], enemy->LastProgress());
    EXPECT_LT(hits[0], 1.f);
}

TEST_F(EnemyControllerTest, SevenCratersLeaveSixFadingFromOldestToNewest) {
    EnemyController* enemy = SpawnSquare();
    std::vector<Digger*> craters;
    for (int i = 0; i < 7; ++i) {
        // The centres run from -1.8 to 1.8 just under the top edge. No crater returns to the pool
        // before the seventh hit, so hit i uses pooled object i.
        enemy->Hit(BlobFamily::Fire, 1, {-1.8f + 0.6f * static_cast<float>(i), 1.9f});
        craters.push_back(enemy->Diggers()
                              ->Pools()
                              .At(BlobFamily::Fire, 0)
                              ->PooledObjects[static_cast<std::size_t>(i)]
                              .get());
    }
    EXPECT_EQ(enemy->Fader()->Count(), 6);
    EXPECT_FALSE(craters[0]->object().activeSelf());
    for (int k = 0; k < 6; ++k) {
        Digger* crater = craters[static_cast<std::size_t>(k + 1)];
        SCOPED_TRACE(k);
        EXPECT_TRUE(crater->object().activeSelf());
        const engine::Material& decal = crater->Projector()->Renderer()->material();
        // The oldest of the six left shows 1/6 and the newest 6/6, while the draw order rises from
        // 0 to 5 with age falling.
        EXPECT_FLOAT_EQ(decal.getFloat(Digger::FADE), static_cast<float>(k + 1) / 6.f);
        EXPECT_FLOAT_EQ(decal.getFloat(Digger::DRAW_ORDER), static_cast<float>(k));
    }
    // The first crater went back to its pool and is the next one handed out.
    EXPECT_EQ(enemy->Diggers()->GetPooledDigger(BlobFamily::Fire, 1), craters[0]);
}

TEST_F(EnemyControllerTest, AMissCarvesNothingButStillLeavesACrater) {
    EnemyController* enemy = SpawnSquare();
    int hits = 0, destroyed = 0;
    enemy->OnEnemyHit.add(test::TestLifetime(), [&](glm::vec2, float, int) { ++hits; });
    enemy->OnEnemyDestroyed.add(test::TestLifetime(), [&] { ++destroyed; });
    // The point lies far outside the square, so no area is lost and neither event fires.
    enemy->Hit(BlobFamily::Rock, 2, {20.f, 20.f});
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FLOAT_EQ(enemy->CurrentEnemySize(), 16e6f);
    EXPECT_FLOAT_EQ(enemy->LastProgress(), 1.f);
    EXPECT_EQ(enemy->Fader()->Count(), 1);
}

TEST_F(EnemyControllerTest, WithNothingToDestroyTheFirstHitDestroys) {
    EnemyController* enemy = SpawnSquare(0);
    int destroyed = 0;
    enemy->OnEnemyDestroyed.add(test::TestLifetime(), [&] { ++destroyed; });
    // This hit misses the body too, yet it destroys: with a share of 0, progress is 0 whatever is
    // left.
    enemy->Hit(BlobFamily::Fire, 1, {20.f, 20.f});
    EXPECT_EQ(destroyed, 1);
    EXPECT_FLOAT_EQ(enemy->LastProgress(), 0.f);
    // Every later hit reports it again; the level reacts to the first.
    enemy->Hit(BlobFamily::Fire, 1, {0.f, 0.f});
    EXPECT_EQ(destroyed, 2);
}

TEST(EnemyProgressTest, OneUntouchedZeroOnceTheShareIsGone) {
    struct Case {
        float current, share, progress;
    };
    // Expected values follow (current - (1 - share)) / share, held at 0 from below. With 0.7 left
    // and a share of 0.6, that is (0.7 - 0.4) / 0.6 = 0.5; with 0.1 left it would be negative, so
    // 0. A share of 0 or a start size of 0 must give 0 instead of a division by zero.
    for (const Case& c :
         {Case{1.f, 0.6f, 1.f}, Case{0.7f, 0.6f, 0.5f}, Case{0.46f, 0.6f, 0.1f}, Case{0.4f, 0.6f, 0.f},
          Case{0.1f, 0.6f, 0.f}, Case{1.f, 0.f, 0.f}, Case{0.5f, 1.f, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.current) + " of share " + std::to_string(c.share));
        EXPECT_NEAR(EnemyController::Progress(1e7f, c.current * 1e7f, c.share), c.progress, 1e-5f);
    }
    EXPECT_FLOAT_EQ(EnemyController::Progress(0.f, 0.f, 0.6f), 0.f);
}

TEST_F(EnemyControllerTest, AHitAtNinetyPercentWithALevelThreeBlobShowsHurtThenHappyAgain) {
    EnemyController* enemy = SpawnSquare();
    EnemyFace* face = enemy->Feedbacks()->ExpressionFace();
    ASSERT_TRUE(face);
    const engine::Material& material = enemy->Body()->Renderer()->material();
    auto shownOffset = [&] { return glm::vec2(material.getVector(EnemyFace::TEXT_2_OFFSET)); };
    EXPECT_EQ(face->CurrentFace(), Face::Happy);
    EXPECT_EQ(material.getTexture(engine::Material::SECOND_TEXTURE).resource, ArtCatalog::ENEMY_FACE_ATLAS);

    // Raising the event directly sets progress and level freely without carving the body.
    // CurrentFace gives the lasting mood, while the texture offset tells which face is on show, so
    // the two can differ for a while.
    enemy->OnEnemyHit.invoke({0.f, 0.f}, 0.9f, 3);
    EXPECT_EQ(face->CurrentFace(), Face::Happy);
    EXPECT_EQ(shownOffset(), *face->Offset(Face::Hurt));
    scene.engine.run(45, 1.f / 60.f);  // 0.75 s
    EXPECT_EQ(shownOffset(), *face->Offset(Face::Hurt));
    // Six more frames reach 0.85 s, so the hurt face has to end between 0.75 s and then.
    scene.engine.run(6, 1.f / 60.f);
    EXPECT_EQ(shownOffset(), *face->Offset(Face::Happy));

    // Lower progress makes the mood angry, a smaller blob makes it sad for a moment.
    enemy->OnEnemyHit.invoke({0.f, 0.f}, 0.5f, 1);
    EXPECT_EQ(face->CurrentFace(), Face::Angry);
    EXPECT_EQ(shownOffset(), *face->Offset(Face::Sad));
    enemy->OnEnemyHit.invoke({0.f, 0.f}, 0.f, 2);
    EXPECT_EQ(face->CurrentFace(), Face::Dead);
}

TEST_F(EnemyControllerTest, TheShakeSettlesBackWhereTheLevelPlacedTheEnemy) {
    EnemyController* enemy = scene.Spawn(Testing::MakeEnemyData(Square(-2, -2, 2, 2)), {}, {0.5f, 2.f});
    enemy->Hit(BlobFamily::Bomb, 3, {1.9f, 3.9f});
    scene.engine.run(10, 1.f / 60.f);
    EXPECT_NE(enemy->transform().position(), glm::vec3(0.5f, 2.f, 0.f));
    // By now 70 frames, about 1.17 s, have passed since the hit.
    scene.engine.run(60, 1.f / 60.f);
    EXPECT_LT(glm::distance(enemy->transform().position(), glm::vec3(0.5f, 2.f, 0.f)), 1e-4f);
}

TEST_F(EnemyControllerTest, ExplodingHidesTheEnemyAndPlaysItsEffectOnce) {
    const GameDatabase* content = Testing::ShippedContent();
    ASSERT_TRUE(content);
    EnemyController* enemy =
        scene.Spawn(content->FindEnemy("Blobby"), content->FindPatterns("Still"), {1.f, 2.f});
    engine::ParticleSystem* gravity =
        enemy->object().findChild(EnemyTemplate::kGravityFx)->getComponent<engine::ParticleSystem>();
    scene.engine.run(1);
    // Confirmed as playing first, so that the check after Explode proves a change.
    ASSERT_TRUE(gravity->isPlaying());
    int exploded = 0;
    enemy->OnEnemyExploded.add(test::TestLifetime(), [&] { ++exploded; });

    enemy->Explode();
    EXPECT_FALSE(enemy->object().activeSelf());
    EXPECT_EQ(exploded, 1);
    EXPECT_FALSE(gravity->isPlaying());
    // Searched for in the whole scene, since the effect has to go on playing while the enemy's own
    // object is inactive.
    engine::Object* fx = scene.engine.find(EnemyTemplate::kExplosionFx);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->transform().position(), glm::vec3(1.f, 2.f, 0.f));
    EXPECT_TRUE(fx->getComponent<engine::ParticleSystem>()->isAlive());
    // A one-off effect goes away once played out.
    scene.engine.run(150, 1.f / 60.f);
    EXPECT_FALSE(scene.engine.find(EnemyTemplate::kExplosionFx));
}

TEST_F(EnemyControllerTest, TheDoubleTurnsWithTheEnemyAndSurvivesASecondInit) {
    EnemyController* enemy = SpawnSquare();
    EnemyDummy* dummy = enemy->Dummy();
    ASSERT_TRUE(dummy);
    enemy->StartRotationPatterns();
    scene.engine.run(30, 1.f / 60.f);
    const glm::quat real = enemy->Rotation()->transform().localRotation();
    // Half a second at 90 degrees per second is about 45, so 30 leaves some slack.
    EXPECT_GT(std::abs(glm::degrees(glm::angle(real))), 30.f);
    // One rotation times the inverse of the other is the turn that separates them, close to zero
    // when both match.
    EXPECT_LT(glm::angle(real * glm::inverse(dummy->Rotation()->transform().localRotation())), 1e-4f);

    // Set up again (the level does when the squad changes): the prediction world refuses a second
    // "Monster", and the first double stays.
    enemy->Init(Testing::MakeEnemyData(Square(-2, -2, 2, 2)), Testing::MakePatterns(kRepeat));
    EXPECT_EQ(enemy->Dummy(), dummy);
    EXPECT_EQ(enemy->Feedbacks()->ExpressionFace()->CurrentFace(), Face::Happy);
}

}  // namespace
}  // namespace Game

/*
 * Checks what a physics world answers to overlap and ray queries, and which world an object
 * belongs to as scenes are created, left and unloaded. Ordinary scenes share the main world, while
 * a local world belongs to one scene and moves only when the test simulates it. The remaining
 * tests clone a collider with its settings and look colliders up by id after their slot was given
 * to another.
 */
#include <limits>

#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

// Nothing is stepped here, so the queries themselves have to see colliders that were only just
// created, moved and given a layer.
TEST_F(Physics2DTest, OverlapCircleFindsEachColliderOnceByLayer) {
    Rigidbody2D* body = ball({0.f, 0.f});
    auto* circle = body->object().getComponent<CircleCollider2D>();
    body->setGravityScale(0.f);
    Object* boxObject = engine.createObject("Box");
    boxObject->transform().setPosition({3.f, 0.f, 0.f});
    auto* box = boxObject->addComponent<BoxCollider2D>();
    Object* blockObject = engine.createObject("Block");
    blockObject->transform().setPosition({10.f, 0.f, 0.f});
    auto* block = blockObject->addComponent<PolygonCollider2D>();
    block->setPath(0, std::vector<glm::vec2>{{-2.f, -2.f}, {2.f, -2.f}, {2.f, 2.f}, {-2.f, 2.f}});
    Object* zoneObject = engine.createObject("Zone");
    zoneObject->transform().setPosition({-3.f, 0.f, 0.f});
    zoneObject->setLayer(8);
    auto* zone = zoneObject->addComponent<CircleCollider2D>();
    zone->setIsTrigger(true);

    using Hits = std::vector<Collider2D*>;
    // The probe covers x from 0.4 to 1.4: it reaches the ball's edge at 0.5 but not the box around
    // x = 3.
    EXPECT_EQ(world().overlapCircle({0.9f, 0.f}, 0.5f), Hits{circle});
    EXPECT_EQ(world().overlapCircle({1.5f, 0.f}, 1.2f).size(), 2u) << "ball and box";
    // The outline is 2 away from this point and the probe only 0.1 wide, so a test against the
    // edges alone would miss the block.
    EXPECT_EQ(world().overlapCircle({10.f, 0.f}, 0.1f), Hits{block}) << "inside the outline is solid";
    EXPECT_EQ(world().overlapCircle({12.f, 0.f}, 0.1f), Hits{block}) << "on the outline";
    EXPECT_EQ(world().overlapCircle({-3.f, 0.f}, 0.1f), Hits{zone}) << "triggers count";
    // The same spot as above, but the mask holds only layer 0 and the zone is on 8.
    EXPECT_TRUE(world().overlapCircle({-3.f, 0.f}, 0.1f, Layers::maskOf(0)).empty());
    EXPECT_TRUE(world().overlapCircle({6.f, 0.f}, 0.5f).empty());
    // A centre that is not a number and a negative radius give an empty result, not an error.
    EXPECT_TRUE(world().overlapCircle({std::numeric_limits<float>::quiet_NaN(), 0.f}, 1.f).empty());
    EXPECT_TRUE(world().overlapCircle({0.f, 0.f}, -1.f).empty());
    EXPECT_EQ(box, world().raycast({3.f, 5.f}, {0.f, -1.f})->collider);
}

TEST_F(Physics2DTest, RaycastReportsTheNearestHit) {
    ground();
    // The direction has length 2 on purpose: the distance must still come out as 5 in world units,
    // so the length of the direction must not count.
    auto hit = world().raycast({2.f, 5.f}, {0.f, -2.f}, 10.f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f);
    EXPECT_NEAR(hit->distance, 5.f, 1e-3f);
    // The slab's top is 5 below the start, one more than this ray may travel.
    EXPECT_FALSE(world().raycast({2.f, 5.f}, {0.f, -1.f}, 4.f)) << "too short";
    EXPECT_FALSE(world().raycast({2.f, 5.f}, {0.f, 0.f})) << "no direction";
    // The ray would reach the slab, but the mask admits layer 3 alone and the slab is on 0.
    EXPECT_FALSE(world().raycast({2.f, 5.f}, {0.f, -1.f}, 10.f, Layers::maskOf(3)));
}

TEST_F(Physics2DTest, LocalWorldsAreIndependentAndSteppedByHand) {
    Scene* prediction = engine.scenes().createScene("Prediction");
    PhysicsWorld2D& local = Physics2D::createLocalWorld(*prediction, engine);
    ASSERT_NE(&local, &world());
    EXPECT_EQ(&Physics2D::worldOf(*scene, engine), &world()) << "ordinary scenes share the main world";

    Rigidbody2D* mainBall = ball({0.f, 0.f});
    auto* mainLog = mainBall->object().addComponent<ContactLog>();
    Object* proxy = engine.createObjectIn(*prediction, "Proxy");
    auto* proxyBody = proxy->addComponent<Rigidbody2D>();
    proxy->addComponent<CircleCollider2D>();
    // Belonging to the local world is settled by the object's scene, before either world has been
    // stepped.
    EXPECT_EQ(proxyBody->world(), &local);

    step(30);  // the main world only
    EXPECT_LT(mainBall->position().y, -0.5f);
    // Compared exactly, since a world that was never stepped must not have moved its body at all.
    EXPECT_EQ(proxyBody->position().y, 0.f);
    EXPECT_EQ(mainLog->count("enter"), 0) << "two balls at the same spot in different worlds never meet";

    // The same number of equal steps must bring the proxy to the height the main ball reached,
    // which shows both worlds fall alike.
    for (int i = 0; i < 30; ++i) static_cast<void>(local.simulate(STEP));
    EXPECT_NEAR(proxyBody->position().y, mainBall->position().y, 1e-4f);
    EXPECT_EQ(local.stepCount(), 30);
}

TEST_F(Physics2DTest, AnObjectMovedIntoAnotherScenesWorldMovesWithItsMotion) {
    Scene* prediction = engine.scenes().createScene("Prediction");
    PhysicsWorld2D& local = Physics2D::createLocalWorld(*prediction, engine);
    Rigidbody2D* body = ball({0.f, 0.f});
    // Without gravity the velocity set below is the only motion, so any loss of it in the move
    // would show.
    body->setGravityScale(0.f);
    body->setVelocity({1.f, 0.f});
    engine.scenes().moveToScene(&body->object(), prediction);

    static_cast<void>(local.simulate(STEP));  // a step of the destination is enough to take it in
    EXPECT_EQ(body->world(), &local);
    EXPECT_EQ(world().rigidbodyCount(), 0);
    EXPECT_EQ(local.colliderCount(), 1);
    EXPECT_NEAR(body->velocity().x, 1.f, 1e-6f);
    // One step at 1 unit per second covers 1/60; a body put back at rest, or stepped by both
    // worlds, would end elsewhere.
    EXPECT_NEAR(body->position().x, STEP, 1e-5f);
}

TEST_F(Physics2DTest, UnloadingScenesTakesTheirBodiesAndLocalWorldsAway) {
    // The builder runs when the scene is loaded, so the slab and ball belong to "Game" and should
    // leave with it.
    engine.scenes().registerScene("Game", [&](Scene&) {
        ground();
        ball({0.f, 1.f});
    });
    engine.scenes().loadScene("Game");
    Scene* prediction = engine.scenes().createScene("Prediction");
    Physics2D::createLocalWorld(*prediction, engine);
    Object* proxy = engine.createObjectIn(*prediction, "Proxy");
    proxy->addComponent<Rigidbody2D>();
    proxy->addComponent<PolygonCollider2D>()->setPath(0, std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}});
    // One step makes sure the local world has really taken its objects in before it is unloaded.
    static_cast<void>(Physics2D::worldOf(*prediction, engine).simulate(STEP));
    step(30);
    // The ball's body and the slab's static one: this count, unlike the one of rigidbodies,
    // includes colliders that stand alone.
    ASSERT_EQ(world().bodyCount(), 2);

    // The local world goes after the scene's objects, which leave it on their way out.
    EXPECT_TRUE(engine.scenes().unloadScene("Prediction"));
    EXPECT_TRUE(engine.scenes().unloadScene("Game"));
    EXPECT_EQ(world().bodyCount(), 0);
    EXPECT_EQ(world().colliderCount(), 0);
    // The main world outlives the scenes and has to step on when empty.
    step(5);
}

// The first hook unloads the scene while the world is still delivering the other contacts of the
// same step, so delivery must cope with its own world being taken away.
TEST_F(Physics2DTest, AHookMayUnloadTheSceneOfItsOwnWorld) {
    Scene* prediction = engine.scenes().createScene("Prediction");
    PhysicsWorld2D& local = Physics2D::createLocalWorld(*prediction, engine);
    Object* floor = engine.createObjectIn(*prediction, "Floor");
    floor->addComponent<BoxCollider2D>()->setSize({10.f, 1.f});
    for (float x : {-2.f, 0.f, 2.f}) {  // several contacts begin in the same step
        Object* proxy = engine.createObjectIn(*prediction, "Proxy");
        proxy->transform().setPosition({x, 1.f, 0.f});
        proxy->addComponent<Rigidbody2D>();
        proxy->addComponent<CircleCollider2D>();
        proxy->addComponent<ContactLog>()->onEnter = [&](const Collision2D&) {
            engine.scenes().unloadScene("Prediction");
        };
    }
    // The scene is looked up before each step because the reference to the local world must not be
    // used once its scene is gone.
    for (int i = 0; i < 60 && engine.scenes().getSceneByName("Prediction"); ++i)
        static_cast<void>(local.simulate(STEP));
    EXPECT_EQ(engine.scenes().getSceneByName("Prediction"), nullptr);
}

TEST_F(Physics2DTest, ClonedObjectsKeepTheirPhysicsSettings) {
    PolygonCollider2D* slab = ground();
    slab->object().addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    Object* copy = engine.instantiate(slab->object());
    // The copy's top edge is now y = 5, so a ball of radius 0.5 rests at 5.5. If the path had not
    // been copied, the ball would fall on to the first slab and rest at 0.5.
    copy->transform().setPosition({0.f, 5.f, 0.f});
    ASSERT_NE(copy->getComponent<PolygonCollider2D>(), nullptr);
    EXPECT_EQ(copy->getComponent<PolygonCollider2D>()->pathCount(), 1);
    EXPECT_EQ(copy->getComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    Rigidbody2D* body = ball({0.f, 7.f});
    step(120);
    EXPECT_NEAR(body->position().y, 5.5f, 0.05f) << "the copy collides where it was put";
}

}  // namespace

// An id must not lead to a newer collider that happens to sit in the same slot.
TEST_F(Physics2DTest, AStaleColliderIdReadsNullAfterItsSlotIsReused) {
    Object* first = engine.createObject("First");
    auto* gone = first->addComponent<CircleCollider2D>();
    engine.frame(0.02f);
    const std::uint64_t staleId = gone->id();
    // Zero would make the later comparisons meaningless, so the test stops here if no id was
    // given.
    ASSERT_NE(staleId, 0u);
    ASSERT_EQ(world().colliderById(staleId), gone);

    first->destroy();
    // The frame carries out the destruction and frees the slot.
    engine.frame(0.02f);
    EXPECT_EQ(world().colliderById(staleId), nullptr);

    Object* second = engine.createObject("Second");
    auto* reused = second->addComponent<CircleCollider2D>();
    engine.frame(0.02f);
    // The lower 32 bits name the slot. They match while the whole ids differ, so the upper half is
    // what tells the two colliders apart.
    EXPECT_EQ(reused->id() & 0xffffffffu, staleId & 0xffffffffu) << "the freed slot is taken again";
    EXPECT_NE(reused->id(), staleId);
    EXPECT_EQ(world().colliderById(staleId), nullptr);
    EXPECT_EQ(world().colliderById(reused->id()), reused);
}

/*
 * Drops balls onto a slab, or through a trigger box, and checks which contact hooks fire, how
 * often and with what data. Stepping a world finds contacts, the hooks run before the step call
 * returns, and ContactLog keeps what they were told for the assertions that follow. Some hooks
 * alter the scene while contacts are being delivered, and the last tests change layers to decide
 * which pairs meet at all.
 */
#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

// The contact hooks run after the step, outside it: this one changes the world the way game
// code does, which the physics engine asserts against while it is locked.
struct WorldChanger : Component, ContactListener2D {
    // Counts each enter heard, also those that change nothing, so a test can tell a single contact
    // from a repeated one.
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D& collision) override {
        // The post-increment lets the first call see 0 and go on; a later call is counted but must
        // not spawn a second object.
        if (enters++ > 0) return;
        // The slab has no rigidbody, so the one dereferenced here has to be the listener's own
        // ball.
        collision.otherRigidbody()->setVelocity({0.f, 0.f});
        Object* spawned = object().engine().createObject("Spawned");
        // The slab ends at x = 10, so at x = 20 the new body falls freely and starts no contact
        // that would add to the counts.
        spawned->transform().setPosition({20.f, 0.f, 0.f});
        spawned->addComponent<Rigidbody2D>();
        spawned->addComponent<CircleCollider2D>();
        object().getComponent<CircleCollider2D>()->setRadius(0.25f);
        collision.collider()->setEnabled(false);  // the ground's body goes at once
    }
};

// Both sides of one pair are logged, so the same contact can be compared as seen by the ball and
// by the ground.
TEST_F(Physics2DTest, CollisionEnterStayExitAreDeliveredAfterTheStepWithWorldPoints) {
    PolygonCollider2D* slab = ground();
    auto* groundLog = slab->object().addComponent<ContactLog>();
    Rigidbody2D* body = ball({3.f, 1.5f});
    auto* ballLog = body->object().addComponent<ContactLog>();

    std::int64_t enterStep = -1;
    // Noted inside the hook and compared after the loop, which stops at the first step that logged
    // an enter. A hook delivered before the counter moved on would give a smaller number.
    ballLog->onEnter = [&](const Collision2D&) { enterStep = world().stepCount(); };
    for (int i = 0; i < 120 && !ballLog->first("enter"); ++i) step();
    ASSERT_NE(ballLog->first("enter"), nullptr);
    EXPECT_EQ(enterStep, world().stepCount()) << "delivered after the step that found the contact";

    const auto& enter = *ballLog->first("enter");
    EXPECT_EQ(enter.other.get(), slab);
    ASSERT_FALSE(enter.contacts.empty());
    // The ball's centre falls along x = 3 and the slab's top edge is y = 0, so they touch at (3,
    // 0).
    EXPECT_NEAR(enter.contacts[0].point.x, 3.f, 0.01f);
    EXPECT_NEAR(enter.contacts[0].point.y, 0.f, 0.05f);
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.f, 1e-4f) << "from the ground towards the ball";
    // The slab is at rest, so its velocity minus the ball's is positive while the ball falls: 0 -
    // (-4) would give 4.
    EXPECT_GT(enter.relativeVelocity.y, 1.f) << "the ground's velocity relative to the falling ball, taken "
                                                "before the solver stopped it";
    ASSERT_NE(groundLog->first("enter"), nullptr);
    // Seen from the ground, the pair is mirrored: the other collider is the ball's circle and the
    // normal points down.
    EXPECT_EQ(groundLog->first("enter")->other.get(), body->object().getComponent<CircleCollider2D>());
    EXPECT_NEAR(groundLog->first("enter")->contacts[0].normal.y, -1.f, 1e-4f);

    step(10);
    EXPECT_EQ(ballLog->count("enter"), 1) << "one enter for the pair, however many edges it touches";
    EXPECT_GE(ballLog->count("stay"), 10);
    EXPECT_EQ(ballLog->count("exit"), 0);

    // On the default mass of 1 this gives 8 units per second upwards, about 0.6 of height in five
    // steps, enough to part the pair.
    body->addForce({0.f, 8.f}, ForceMode2D::Impulse);
    step(5);
    EXPECT_EQ(ballLog->count("exit"), 1);
    EXPECT_EQ(groundLog->count("exit"), 1);
}

// The enter hook spawns a body, resizes its own collider and disables the ground while contacts
// are being delivered; later steps must run on with the result.
TEST_F(Physics2DTest, ListenersMayChangeTheWorldFromTheirHooks) {
    PolygonCollider2D* slab = ground();
    Rigidbody2D* body = ball({0.f, 1.f});
    auto* changer = body->object().addComponent<WorldChanger>();
    step(60);
    EXPECT_EQ(changer->enters, 1);
    EXPECT_FALSE(slab->isActiveAndEnabled());
    EXPECT_EQ(slab->shapeCount(), 0);
    // The ball and the spawned body; the slab is a collider without a rigidbody and is not
    // counted.
    EXPECT_EQ(world().rigidbodyCount(), 2);
    EXPECT_LT(body->position().y, -1.f) << "the ground was taken away";
}

// The hook only asks for the destruction, so the ground is still there for the rest of the step
// and for the steps before the next engine frame.
TEST_F(Physics2DTest, DestroyingTheOtherObjectInAHookIsSafe) {
    ground();
    Rigidbody2D* body = ball({0.f, 1.f});
    auto* log = body->object().addComponent<ContactLog>();
    log->onEnter = [](const Collision2D& collision) { collision.object()->destroy(); };
    step(30);
    ASSERT_EQ(log->count("enter"), 1);
    engine.frame(STEP);  // the end of the frame carries out the destruction
    step(30);
    ASSERT_EQ(log->count("exit"), 1);
    EXPECT_EQ(log->first("exit")->other.get(), nullptr) << "the other collider is gone";
    EXPECT_LT(body->position().y, 0.f);
}

// The body sits on the root and the collider on its child, so one contact has to be reported to
// two objects, once each.
TEST_F(Physics2DTest, AChildCollidersContactsReachTheBodysObjectToo) {
    ground();
    Object* root = engine.createObject("Blob");
    root->transform().setPosition({0.f, 1.f, 0.f});
    root->addComponent<Rigidbody2D>();
    auto* rootLog = root->addComponent<ContactLog>();
    Object* shape = engine.createObject("Shape", root);
    shape->addComponent<CircleCollider2D>();
    auto* shapeLog = shape->addComponent<ContactLog>();
    step(60);
    EXPECT_EQ(rootLog->count("enter"), 1);
    EXPECT_EQ(shapeLog->count("enter"), 1);
    EXPECT_EQ(root->getComponent<Rigidbody2D>()->attachedColliderCount(), 1);
}

TEST_F(Physics2DTest, TriggersReportEnterAndExitAndLetBodiesThrough) {
    Object* zone = engine.createObject("Zone");
    auto* box = zone->addComponent<BoxCollider2D>();
    // The zone spans y from -0.5 to 0.5. The ball of radius 0.5 starts at y = 2 and is clear of it
    // again once its centre is below -1.
    box->setSize({4.f, 1.f});
    box->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    Rigidbody2D* body = ball({0.f, 2.f});
    auto* ballLog = body->object().addComponent<ContactLog>();
    step(90);
    EXPECT_EQ(zoneLog->count("trigger-enter"), 1);
    EXPECT_EQ(zoneLog->count("trigger-exit"), 1);
    ASSERT_NE(zoneLog->first("trigger-enter"), nullptr);
    EXPECT_EQ(zoneLog->first("trigger-enter")->other.get(), body->object().getComponent<CircleCollider2D>());
    EXPECT_EQ(ballLog->count("trigger-enter"), 1);
    EXPECT_EQ(ballLog->count("enter") + zoneLog->count("enter"), 0) << "a trigger never collides";
    EXPECT_LT(body->position().y, -2.f);
}

struct MatrixCase {
    const char* name;
    // The ground stays on layer 0, so the pair that meets is this layer with 0.
    int ballLayer;
    // The pair switched off before the first step, in the order it is passed in.
    int ignoredA, ignoredB;
    // True when the ball should still be above the slab's top edge after a second, false when it
    // should have fallen through.
    bool rests;
};

class Physics2DCollisionMatrix : public Physics2DTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(Physics2DCollisionMatrix, IgnoredLayerPairsPassThrough) {
    engine.layers().setName(8, "Blobs");
    world().ignoreLayerCollision(GetParam().ignoredA, GetParam().ignoredB);
    ground();
    Rigidbody2D* body = ball({0.f, 1.f});
    body->object().setLayer(GetParam().ballLayer);
    step(60);
    EXPECT_EQ(body->position().y > 0.f, GetParam().rests);
    // Asked with the two layers swapped, so an entry stored for one order only would show up here.
    EXPECT_EQ(world().getLayerCollision(GetParam().ignoredB, GetParam().ignoredA), false)
        << "the matrix is symmetric";
}

// A ball on 8 meets the ground on 0, so ignoring (8, 0) or (0, 8) lets it through, while ignoring
// (8, 9) concerns neither shape and it rests. The last case ignores a layer against itself.
INSTANTIATE_TEST_SUITE_P(Pairs, Physics2DCollisionMatrix,
                         ::testing::Values(MatrixCase{"BlobsOnDefaultIgnored", 8, 8, 0, false},
                                           MatrixCase{"DefaultOnBlobsIgnored", 8, 0, 8, false},
                                           MatrixCase{"OtherPairIgnored", 8, 8, 9, true},
                                           MatrixCase{"DefaultWithItselfIgnored", 0, 0, 0, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Physics2DTest, LayerAndMatrixChangesApplyToShapesAlreadyBuilt) {
    ground();
    Rigidbody2D* body = ball({0.f, 1.f});
    step(60);
    ASSERT_GT(body->position().y, 0.f);
    // The ball is still on layer 0, so the pair in contact is (0, 0) and this entry must not
    // affect it yet.
    world().ignoreLayerCollision(8, 0);
    step(5);
    EXPECT_GT(body->position().y, 0.f) << "still on Default";
    // Now the pair is (8, 0), ignored above, and the contact that already exists has to give way.
    body->object().setLayer(8);
    step(60);
    EXPECT_LT(body->position().y, 0.f);
}

}  // namespace

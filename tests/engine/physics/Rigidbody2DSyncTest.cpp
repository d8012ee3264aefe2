/*
 * Checks that transforms and physics bodies agree in both directions. Poses set by code have to
 * reach the body or static collider before the next step, and poses found by the step have to come
 * back to the transforms, also through parents that are turned or scaled. Further tests switch
 * bodies and colliders off and on, push bodies with kinematic moves, and apply forces, drag and
 * torque. Most of them set a state, step a known number of times and compare with a value worked
 * out by hand.
 */
#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

// Probes with a radius of 0.1, so the collider may be slightly off the point, and looks for this
// very collider among the hits.
bool finds(PhysicsWorld2D& world, const glm::vec2& at, const Collider2D* collider) {
    const auto hits = world.overlapCircle(at, 0.1f);
    return std::find(hits.begin(), hits.end(), collider) != hits.end();
}

// A platform on a child of a turning parent: with a kinematic rigidbody on the parent the
// platform rides the parent's body; without one it is static and follows its own transform.
class Physics2DTurningParent : public Physics2DTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Physics2DTurningParent, MovesTheChildColliderBeforeTheStep) {
    Object* pivot = engine.createObject("Pivot");
    if (GetParam()) pivot->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    Object* arm = engine.createObject("Arm", pivot);
    arm->transform().setLocalPosition({3.f, 0.f, 0.f});
    auto* box = arm->addComponent<BoxCollider2D>();
    // Builds the shape at its first place, so the turn below has to move something that already
    // exists.
    step();
    ASSERT_TRUE(finds(world(), {3.f, 0.f}, box));

    pivot->transform().rotateZ(90.f);  // by code, between steps
    step();
    // A quarter turn about the origin takes the arm from (3, 0) to (0, 3), and one step must be
    // enough. The check after it makes sure no shape was left behind.
    EXPECT_TRUE(finds(world(), {0.f, 3.f}, box));
    EXPECT_FALSE(finds(world(), {3.f, 0.f}, box));
    // The parameter is true when the pivot has a rigidbody, which the child's collider then joins;
    // otherwise it has none.
    EXPECT_EQ(box->attachedRigidbody() != nullptr, GetParam());
}

TEST_F(Physics2DTest, KinematicBodyTurnedByItsVelocityCarriesChildTransforms) {
    Object* pivot = engine.createObject("Pivot");
    auto* body = pivot->addComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    // In degrees per second, so 60 steps of 1/60 make a quarter turn.
    body->setAngularVelocity(90.f);
    Object* arm = engine.createObject("Arm", pivot);
    arm->transform().setLocalPosition({3.f, 0.f, 0.f});
    auto* box = arm->addComponent<BoxCollider2D>();
    step(60);
    EXPECT_NEAR(body->rotation(), 90.f, 0.01f);
    // Only the pivot has a body. The arm gets here because the body's pose is written to the
    // pivot's transform and the child follows it.
    const glm::vec3 armAt = arm->transform().position();
    EXPECT_NEAR(armAt.x, 0.f, 1e-3f);
    EXPECT_NEAR(armAt.y, 3.f, 1e-3f);
    EXPECT_TRUE(finds(world(), {0.f, 3.f}, box));
}

// Regression guard for teleported platforms, on a kinematic body or static on their own: the
// sleeping ball must be woken and pushed.
TEST_P(Physics2DTurningParent, BallOnATurningPlatformIsCarriedOff) {
    Object* pivot = engine.createObject("Pivot");
    if (GetParam()) pivot->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    ground(true, pivot);
    Rigidbody2D* body = ball({4.f, 0.6f});
    Rigidbody2D* far = ball({40.f, 0.6f});  // awake, out of reach of the platform
    far->setGravityScale(0.f);
    far->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    step(120);  // settle and fall asleep
    ASSERT_NEAR(body->position().y, 0.5f, 0.05f);
    // The test is about waking, so it would prove nothing if the ball were still awake here.
    ASSERT_FALSE(body->isAwake());
    // Turns the slab by 30 degrees in all, in steps of half a degree, so that it tilts under the
    // ball and does not jump past it.
    for (int i = 0; i < 60; ++i) {
        pivot->transform().rotateZ(0.5f);
        step();
    }
    EXPECT_GT(body->position().y, 0.8f) << "lifted by the tilting slab";
    EXPECT_LT(body->position().x, 4.f) << "and rolling down it";
}

INSTANTIATE_TEST_SUITE_P(Parent, Physics2DTurningParent, ::testing::Values(true, false),
                         [](const auto& testCase) { return testCase.param ? "Kinematic" : "Plain"; });

TEST_F(Physics2DTest, BodyMovedByCodeStartsTheStepWhereItsTransformIs) {
    ground();
    Rigidbody2D* body = ball({0.f, 0.5f});
    step(30);
    // A jump in x and y, and a depth the 2D body knows nothing of.
    body->transform().setPosition({5.f, 4.f, 2.f});
    step();
    EXPECT_NEAR(body->position().x, 5.f, 1e-4f);
    // One step of falling is allowed for, less than 0.1; a height outside this band would mean the
    // step began somewhere else.
    EXPECT_LT(body->position().y, 4.f);
    EXPECT_GT(body->position().y, 3.9f);
    EXPECT_FLOAT_EQ(body->transform().position().z, 2.f) << "depth is the transform's own";
}

TEST_F(Physics2DTest, DynamicChildWritesItsWorldPoseThroughAMovedScaledParent) {
    Object* holder = engine.createObject("Holder");
    holder->transform().setPosition({10.f, 0.f, 0.f});
    holder->transform().setEulerAngles({0.f, 0.f, 90.f});
    holder->transform().setLocalScale(glm::vec3(2.f));
    // The position is given in world space: under this parent, (10, 5) is (2.5, 0) locally, since
    // the parent turns by 90 degrees and doubles lengths.
    Rigidbody2D* body = ball({10.f, 5.f}, holder);
    step(30);
    // This name hides the fixture's world() for the rest of the test, hence the this-> in the
    // query.
    const glm::vec3 world = body->transform().position();
    EXPECT_NEAR(world.x, body->position().x, 1e-4f);
    EXPECT_NEAR(world.y, body->position().y, 1e-4f);
    EXPECT_LT(world.y, 5.f);
    // The component keeps its own radius of 0.5; the parent's scale makes it 1 in the world.
    EXPECT_NEAR(body->object().getComponent<CircleCollider2D>()->radius() * 2.f, 1.f, 1e-6f);
    // The parent's scale grows the shape: a query just outside the unscaled radius still hits.
    const auto hits = this->world().overlapCircle(body->position() + glm::vec2(0.9f, 0.f), 0.f);
    // The point lies 0.9 from the centre, between the unscaled 0.5 and the scaled 1, and the probe
    // has no radius of its own.
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(Physics2DTest, MovePositionPushesWithAKinematicAndPlacesADynamic) {
    Object* pusherObject = engine.createObject("Pusher");
    auto* pusher = pusherObject->addComponent<Rigidbody2D>();
    pusher->setBodyType(RigidbodyType2D::Kinematic);
    pusherObject->addComponent<BoxCollider2D>();
    Rigidbody2D* target = ball({1.2f, 0.f});
    target->setGravityScale(0.f);
    for (int i = 1; i <= 30; ++i) {
        // Each call holds for the next step only, so the target is set anew: 0.05 per step is 3
        // units per second, and the last target is 1.5.
        pusher->movePosition({0.05f * static_cast<float>(i), 0.f});
        step();
    }
    EXPECT_NEAR(pusher->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(glm::length(pusher->velocity()), 0.f, 1e-6f) << "the move lasts one step";
    EXPECT_GT(target->velocity().x, 0.5f) << "pushed by the moving kinematic";

    Rigidbody2D* placed = ball({-5.f, 0.f});
    placed->setGravityScale(0.f);
    // A dynamic body also arrives within one step, however far the target.
    placed->movePosition({-6.f, 2.f});
    step();
    EXPECT_NEAR(placed->position().x, -6.f, 1e-4f);
    EXPECT_NEAR(placed->transform().position().y, 2.f, 1e-4f);
}

TEST_F(Physics2DTest, DisabledComponentsLeaveNoShapesOrMotion) {
    ground();
    Rigidbody2D* body = ball({0.f, 3.f});
    auto* circle = body->object().getComponent<CircleCollider2D>();
    step();
    body->setEnabled(false);
    step(30);
    EXPECT_NEAR(body->position().y, 3.f, 0.01f) << "a disabled body does not move";
    EXPECT_TRUE(world().overlapCircle({0.f, 3.f}, 0.1f).empty()) << "nor do its colliders stay in the world";
    body->setEnabled(true);
    step(10);
    EXPECT_LT(body->position().y, 2.9f);

    circle->setEnabled(false);
    // Checked without a step in between: the shapes go as soon as the collider is disabled.
    EXPECT_EQ(circle->shapeCount(), 0);
    step(120);
    EXPECT_LT(body->position().y, -1.f) << "no collider, nothing to land on";
}

TEST_F(Physics2DTest, SimulatedOffFreezesTheBodyAndItsContacts) {
    ground();
    Rigidbody2D* body = ball({0.f, 0.5f});
    auto* log = body->object().addComponent<ContactLog>();
    step(10);
    ASSERT_EQ(log->count("enter"), 1);
    // Ends the contact without destroying the body, so an exit is due although nothing moved
    // apart.
    body->setSimulated(false);
    step(10);
    EXPECT_EQ(log->count("exit"), 1);
    EXPECT_NEAR(body->position().y, 0.5f, 0.02f);
    body->setSimulated(true);
    step(10);
    // Switching back on begins a new contact, which gives a second enter and not a continued stay.
    EXPECT_EQ(log->count("enter"), 2);
}

TEST_F(Physics2DTest, ForcesImpulsesAndMass) {
    Rigidbody2D* light = ball({0.f, 0.f}, nullptr, "Light");
    Rigidbody2D* heavy = ball({5.f, 0.f}, nullptr, "Heavy");
    for (auto* b : {light, heavy}) b->setGravityScale(0.f);
    heavy->setMass(4.f);
    light->addForce({2.f, 0.f}, ForceMode2D::Impulse);
    heavy->addForce({2.f, 0.f}, ForceMode2D::Impulse);
    // An impulse acts at once, before any step, and changes the velocity by impulse over mass: 2 /
    // 1 here and 2 / 4 for the heavy one.
    EXPECT_NEAR(light->velocity().x, 2.f, 1e-5f) << "default mass 1, whatever the collider's area";
    EXPECT_NEAR(heavy->velocity().x, 0.5f, 1e-5f);

    heavy->setUseAutoMass(true);
    step();  // shapes are built before a step
    EXPECT_NEAR(heavy->mass(), 3.14159265f * 0.25f, 1e-3f) << "area times density";

    // Clears the earlier impulse, so the speed below comes from the force alone.
    light->setVelocity({0.f, 0.f});
    for (int i = 0; i < 60; ++i) {
        // A force lasts for one step and is added again each time: 60 steps of 1/60 at an
        // acceleration of 1 make a speed of 1.
        light->addForce({1.f, 0.f});
        step();
    }
    EXPECT_NEAR(light->velocity().x, 1.f, 1e-3f) << "a force of 1 for a second on a mass of 1";

    // A drag of 5 for one second leaves roughly e to the power -5, about 0.007 of the speed.
    light->setLinearDrag(5.f);
    step(60);
    EXPECT_LT(light->velocity().x, 0.05f);

    light->addTorque(1.f, ForceMode2D::Impulse);
    EXPECT_GT(light->angularVelocity(), 0.f);
    light->setFreezeRotation(true);
    // Takes away the spin from the first torque, so that the zero below shows the second one had
    // no effect.
    light->setAngularVelocity(0.f);
    light->addTorque(1.f, ForceMode2D::Impulse);
    EXPECT_EQ(light->angularVelocity(), 0.f);
}

TEST_F(Physics2DTest, HugeForcesDoNotPoisonTheWorld) {
    ground();
    Rigidbody2D* wild = ball({0.f, 3.f});
    Rigidbody2D* calm = ball({5.f, 0.5f});
    wild->addForce({3.0e38f, 3.0e38f}, ForceMode2D::Impulse);
    // Two of these add up to 6e38, past the largest float of about 3.4e38, so the velocity would
    // become infinite if it were summed unchecked.
    wild->addForce({3.0e38f, 3.0e38f}, ForceMode2D::Impulse);
    step(10);
    const glm::vec3 p = wild->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // A second ball on the same ground shows whether the damage stays with the body that was
    // pushed.
    EXPECT_NEAR(calm->position().y, 0.5f, 0.05f);
}

}  // namespace

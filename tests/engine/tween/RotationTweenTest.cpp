/*
 * Plays rotation tweens against a plain quaternion and checks the path they take as well as the
 * place they stop. A getter and a setter connect the quaternion to a tween, the manager is stepped
 * through fixed frames, and the result is compared as an orientation, with no regard to the
 * quaternion's sign. A full turn ends where it began, so the checks part way through are what tell
 * a turn of 360 degrees from no turn.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;
using engine::testing::aboutZ;
using engine::testing::run;
using engine::testing::sameRotation;

namespace {

// The lambdas keep a pointer to this object, so it must stay at its address for as long as a tween
// may call them.
struct Rotated {
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
    std::function<glm::quat()> get() {
        return [this] { return value; };
    }
    std::function<void(glm::quat)> set() {
        return [this](glm::quat q) { value = q; };
    }
};

TEST(RotationTween, QuaternionGoalsAreReachedTheShortestWay) {
    TweenManager tweens;
    Rotated a;
    Rotated b;
    // From 350 to 10 is 20 degrees by the short way and 340 by the long one.
    b.value = aboutZ(350.0f);
    tweens.rotate(a.get(), a.set(), aboutZ(90.0f), 1.0f).setEase(Ease::Linear);
    tweens.rotate(b.get(), b.set(), aboutZ(10.0f), 1.0f).setEase(Ease::Linear);
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(a.value, aboutZ(45.0f)));
    EXPECT_TRUE(sameRotation(b.value, aboutZ(0.0f)));  // through 0, not round through 180
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(a.value, aboutZ(90.0f)));
    EXPECT_TRUE(sameRotation(b.value, aboutZ(10.0f)));
}

TEST(RotationTween, FullTurnsAreNotShortenedAwayUnlessAskedTo) {
    TweenManager tweens;
    Rotated full;
    Rotated local;
    Rotated shortest;
    const glm::vec3 turn(0.0f, 0.0f, 360.0f);
    tweens.rotate(full.get(), full.set(), turn, 1.0f, RotateMode::FullTurn)
        .setRelative()
        .setEase(Ease::Linear);
    tweens.rotate(local.get(), local.set(), turn, 1.0f, RotateMode::LocalAxisAdd).setEase(Ease::Linear);
    // A 360 degree turn is the same orientation as none, so Shortest has nothing to travel and
    // stays put.
    tweens.rotate(shortest.get(), shortest.set(), turn, 1.0f, RotateMode::Shortest).setRelative();
    run(tweens, 0.25f);
    EXPECT_TRUE(sameRotation(full.value, aboutZ(90.0f)));
    EXPECT_TRUE(sameRotation(local.value, aboutZ(90.0f)));
    EXPECT_TRUE(sameRotation(shortest.value, aboutZ(0.0f)));
    run(tweens, 0.25f);
    EXPECT_TRUE(sameRotation(full.value, aboutZ(180.0f)));
    EXPECT_TRUE(sameRotation(local.value, aboutZ(180.0f)));
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(full.value, aboutZ(0.0f)));
    EXPECT_TRUE(sameRotation(local.value, aboutZ(0.0f)));
}

TEST(RotationTween, AbsoluteEulerGoalsInterpolateTheAngles) {
    TweenManager tweens;
    Rotated r;
    // The short way from 30 to -270, which is the same orientation as 90, would pass 60 at half
    // time.
    r.value = aboutZ(30.0f);
    tweens.rotate(r.get(), r.set(), glm::vec3(0.0f, 0.0f, -270.0f), 1.0f, RotateMode::FullTurn)
        .setEase(Ease::Linear);
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(r.value, aboutZ(-120.0f)));  // halfway from 30 to -270 the long way
}

TEST(RotationTween, LocalAndWorldAxisAddDifferInTheirFrame) {
    TweenManager tweens;
    const glm::quat tilted = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    Rotated local;
    Rotated world;
    local.value = world.value = tilted;
    const glm::vec3 add(0.0f, 0.0f, 90.0f);
    tweens.rotate(local.get(), local.set(), add, 1.0f, RotateMode::LocalAxisAdd);
    tweens.rotate(world.get(), world.set(), add, 1.0f, RotateMode::WorldAxisAdd);
    run(tweens, 1.0f);
    // The order of the product picks the frame: the added turn on the right is about the tilted z
    // axis, on the left about the world's.
    EXPECT_TRUE(sameRotation(local.value, tilted * aboutZ(90.0f)));
    EXPECT_TRUE(sameRotation(world.value, aboutZ(90.0f) * tilted));
    EXPECT_FALSE(sameRotation(local.value, world.value));
}

TEST(RotationTween, IncrementalLoopsKeepTurning) {
    TweenManager tweens;
    Rotated r;
    tweens.rotate(r.get(), r.set(), glm::vec3(0.0f, 0.0f, 90.0f), 1.0f, RotateMode::LocalAxisAdd)
        .setEase(Ease::Linear)
        .setLoops(4, LoopType::Incremental);
    // Two loops of 90 and half a third: 180 + 45.
    run(tweens, 2.5f);
    EXPECT_TRUE(sameRotation(r.value, aboutZ(225.0f)));
    run(tweens, 1.5f);
    EXPECT_TRUE(sameRotation(r.value, aboutZ(360.0f)));
}

TEST(RotationTween, StartsFromAGivenRotation) {
    TweenManager tweens;
    Rotated r;
    tweens.rotate(r.get(), r.set(), aboutZ(0.0f), 1.0f).setFrom(aboutZ(-90.0f)).setEase(Ease::Linear);
    // No frame has run yet: setFrom itself writes the start.
    EXPECT_TRUE(sameRotation(r.value, aboutZ(-90.0f)));
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(r.value, aboutZ(-45.0f)));
}

}  // namespace

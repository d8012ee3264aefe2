/*
 * Checks punch and shake tweens, which push a value away from its start and bring it back. Some
 * tests run them through a TweenManager, which reads and writes the target through a getter and a
 * setter, and look at the values on the way and at the end. Others build the OffsetPath directly
 * and inspect its points, which begin and end at rest with the swings or jolts in between. Shakes
 * take their randomness from a generator the test supplies, so a fixed seed makes them repeatable.
 */
#include <gtest/gtest.h>

#include <random>

#include "TweenTestSupport.h"
#include "engine/tween/OffsetPath.h"

using namespace engine;
using engine::testing::aboutZ;
using engine::testing::run;
using engine::testing::sameRotation;

namespace {

// A tween target. Both functions capture this object's address, so it has to stay in place for as
// long as a tween uses them.
struct Vector {
    glm::vec3 value{0.0f};
    std::function<glm::vec3()> get() {
        return [this] { return value; };
    }
    std::function<void(glm::vec3)> set() {
        return [this](glm::vec3 v) { value = v; };
    }
};

// Records every value the target takes while `tweens` runs for `seconds`.
std::vector<glm::vec3> trace(TweenManager& tweens, Vector& target, float seconds,
                             float frame = 1.0f / 64.0f) {
    // The first entry is the value after one update; the start value itself is not recorded.
    std::vector<glm::vec3> values;
    // A step of 1/64 is exact in binary, so t adds up without rounding: one second gives exactly
    // 64 updates, and half a second gives 32.
    for (float t = 0.0f; t < seconds; t += frame) {
        tweens.update(frame, frame);
        values.push_back(target.value);
    }
    return values;
}

TEST(Punch, SwingsTowardsThePunchAndComesBackExactly) {
    TweenManager tweens;
    Vector scale;
    scale.value = glm::vec3(1.0f);
    const glm::vec3 punch(0.0f, 0.5f, 0.0f);
    tweens.punch(scale.get(), scale.set(), punch, 1.0f, 10, 1.0f);
    float highest = 0.0f;
    float lowest = 0.0f;
    for (const glm::vec3& v : trace(tweens, scale, 1.0f)) {
        EXPECT_FLOAT_EQ(v.x, 1.0f);
        highest = std::max(highest, v.y - 1.0f);
        lowest = std::min(lowest, v.y - 1.0f);
    }
    // Updates need not fall exactly on the peak, hence the tolerance.
    EXPECT_NEAR(highest, 0.5f, 0.02f);
    EXPECT_LT(lowest, -0.3f);  // full elasticity swings back past the start
    // Exact equality: the tween has to restore the start value, not one that is off by summed
    // rounding. It also leaves the manager once it is done.
    EXPECT_EQ(scale.value, glm::vec3(1.0f));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(Punch, WithoutElasticityNeverGoesBehindTheStart) {
    // The swings are given per second: 20 over half a second makes ten, and the two rest points
    // bring the path to twelve.
    const OffsetPath path = OffsetPath::punch(glm::vec3(2.0f, 0.0f, 0.0f), 0.5f, 20, 0.0f);
    EXPECT_EQ(path.points().size(), 12u);  // start, ten swings, back to rest
    // The samples also fall between the points, so the curve itself must not dip below zero on its
    // way.
    for (int i = 0; i <= 200; ++i) EXPECT_GE(path.evaluate(static_cast<float>(i) / 200.0f).x, 0.0f);
    EXPECT_EQ(path.evaluate(0.0f), glm::vec3(0.0f));
    EXPECT_EQ(path.evaluate(1.0f), glm::vec3(0.0f));
}

TEST(Punch, RotationPunchReturnsToTheStartRotation) {
    TweenManager tweens;
    glm::quat rotation = aboutZ(30.0f);
    // Without this flag the test would also pass if the tween did nothing, as the rotation ends
    // where it began.
    bool turned = false;
    tweens
        .punchRotation([&] { return rotation; }, [&](glm::quat q) { rotation = q; },
                       glm::vec3(0.0f, 0.0f, 20.0f), 0.5f)
        .onUpdate([&] { turned = turned || !sameRotation(rotation, aboutZ(30.0f)); });
    run(tweens, 0.5f);
    EXPECT_TRUE(turned);
    EXPECT_TRUE(sameRotation(rotation, aboutZ(30.0f)));
}

TEST(Shake, SameSeedSameShakeAndItEndsAtTheStart) {
    auto shakeWithSeed = [](std::uint64_t seed) {
        TweenManager tweens;
        // A fresh generator for each call, so the seed alone decides the sequence.
        std::mt19937_64 random(seed);
        Vector position;
        position.value = glm::vec3(3.0f, 4.0f, 0.0f);
        tweens.shake(position.get(), position.set(), 0.5f, glm::vec3(0.2f, 0.2f, 0.0f), random, 10, 90.0f,
                     true);
        auto values = trace(tweens, position, 0.5f);
        EXPECT_EQ(position.value, glm::vec3(3.0f, 4.0f, 0.0f));
        for (const glm::vec3& v : values) {
            EXPECT_EQ(v.z, 0.0f);  // no strength, no motion
            // The strength limits the length of the whole offset: with 0.2 on both axes it stays
            // within 0.2, not 0.2 * sqrt(2) = 0.28. The extra factor allows for rounding.
            EXPECT_LE(glm::length(glm::vec2(v) - glm::vec2(3.0f, 4.0f)), 0.2f * 1.0001f);
        }
        return values;
    };
    const auto first = shakeWithSeed(42);
    EXPECT_EQ(first, shakeWithSeed(42));
    EXPECT_NE(first, shakeWithSeed(43));
}

TEST(Shake, FadeOutShrinksTheJoltsAndLoopsRepeatWithoutFading) {
    std::mt19937 random(7);
    // Maps the generator's output onto 0 to 1, both ends included.
    const auto draw = [&] { return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()); };
    const glm::vec3 strength(5.0f, 5.0f, 5.0f);
    // Both paths draw from the same generator one after the other, so their directions cannot be
    // matched up and only the lengths are checked.
    const OffsetPath faded = OffsetPath::shake(strength, 1.0f, 20, 50.0f, true, draw);
    const OffsetPath steady = OffsetPath::shake(strength, 1.0f, 20, 50.0f, false, draw);
    const auto& f = faded.points();
    const auto& s = steady.points();
    // 20 jolts in one second plus the rest points at both ends. Index 1 is therefore the first
    // jolt and index 20 the last.
    ASSERT_EQ(f.size(), 22u);
    EXPECT_GT(glm::length(f[1]), 4.0f);
    EXPECT_LT(glm::length(f[20]), 0.6f);
    // Directions are unit vectors scaled by the (uniform) strength: every jolt is full size.
    for (size_t i = 1; i + 1 < s.size(); ++i) EXPECT_NEAR(glm::length(s[i]), 5.0f, 1e-3f);

    // An endless wiggle keeps shaking and is back at rest at every loop's end.
    TweenManager tweens;
    Vector position;
    int loops = 0;
    tweens.shake(position.get(), position.set(), 1.0f, strength, random, 20, 50.0f, false)
        .setLoops(-1)
        .onStepComplete([&] {
            ++loops;
            // The position began at zero, so this is the state of rest.
            EXPECT_EQ(position.value, glm::vec3(0.0f));
        });
    run(tweens, 3.5f);
    // Three loops end within 3.5 seconds, and the run stops in the middle of the fourth, where the
    // offset is not zero.
    EXPECT_EQ(loops, 3);
    EXPECT_GT(glm::length(position.value), 0.0f);
}

TEST(Shake, ZeroRandomnessShakesAlongOneLine) {
    std::mt19937 random(1);
    const auto draw = [&] { return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()); };
    const OffsetPath path = OffsetPath::shake(glm::vec3(1.0f, 1.0f, 0.0f), 1.0f, 10, 0.0f, false, draw);
    // Point 0 is the state of rest, so the first jolt sets the line that the others are compared
    // with.
    const glm::vec3 first = path.points()[1];
    for (size_t i = 2; i + 1 < path.points().size(); ++i) {
        const glm::vec3 p = path.points()[i];
        // The dot product reaches the product of the lengths only when the vectors are parallel or
        // opposite. The loop leaves out the last point, a zero vector without a direction.
        EXPECT_NEAR(std::abs(glm::dot(p, first)), glm::length(p) * glm::length(first), 1e-4f);
        EXPECT_LT(glm::dot(p, path.points()[i - 1]), 0.0f);  // back and forth
    }
}

TEST(Shake, RotationShakeAboutOneAxisStaysOnThatAxis) {
    TweenManager tweens;
    std::minstd_rand random(3);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    tweens
        .shakeRotation([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, 0.5f,
                       glm::vec3(0.0f, 0.0f, 15.0f), random)
        .onUpdate([&] {
            // A rotation purely about z has no x or y part in its quaternion.
            EXPECT_NEAR(rotation.x, 0.0f, 1e-6f);
            EXPECT_NEAR(rotation.y, 0.0f, 1e-6f);
            EXPECT_LE(glm::degrees(glm::angle(rotation)), 15.0f + 1e-3f);
        });
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
}

}  // namespace

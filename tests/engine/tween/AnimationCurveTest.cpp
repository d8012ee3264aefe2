/*
 * Checks curves made of keyframes, each written as time, value, incoming tangent and outgoing
 * tangent. Between two keys the curve is a cubic Hermite segment, and outside its range it holds
 * the end values. Tests build a curve from keys or a helper and sample evaluate() at times whose
 * result can be worked out by hand. The last one also edits the key list and follows the indices
 * it returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesCubicHermiteFromValuesAndTangents) {
    // Flat tangents: the smoothstep 3u² - 2u³.
    const AnimationCurve flat{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(flat.evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.evaluate(0.5f), 0.5f, 1e-6f);

    // A bump between two zero keys comes only from the tangents: h10·out + h11·in over a span of 2.
    const AnimationCurve bump{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, -2.0f, 0.0f}};
    // At u = 0.5 the weights h10 and h11 are 0.125 and -0.125, so the result is 2 * (0.125 * 2 +
    // 0.125 * 2) = 1. Leaving out the span of 2 would halve it.
    EXPECT_NEAR(bump.evaluate(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(bump.evaluate(0.5f), 0.75f, 1e-6f);

    // Three keys: each segment uses its own pair; an overshooting key is reached exactly.
    const AnimationCurve overshoot{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.7f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(overshoot.evaluate(0.7f), 1.1f, 1e-6f);
    // Halfway through the second segment, u = 0.15 / 0.3 = 0.5, so the value is midway between 1.1
    // and 1.
    EXPECT_NEAR(overshoot.evaluate(0.85f), 1.05f, 1e-6f);
    EXPECT_GT(overshoot.evaluate(0.6f), 1.0f);
}

TEST(AnimationCurve, HoldsEndValuesOutsideItsRange) {
    const AnimationCurve curve = AnimationCurve::linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(-10.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(3.0f), 6.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(99.0f), 6.0f);
    // A NaN time gives the first key's value, so it does not spread into the result.
    EXPECT_FLOAT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

TEST(AnimationCurve, HelpersBuildLinearEaseInOutAndConstantCurves) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 1.0f);
    for (float t : {0.2f, 0.5f, 1.3f}) EXPECT_NEAR(line.evaluate(t), t / 2.0f, 1e-6f);

    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_LT(ease.evaluate(0.1f), 0.1f);  // slow in
    EXPECT_GT(ease.evaluate(0.9f), 0.9f);  // slow out
    EXPECT_NEAR(ease.evaluate(0.5f), 0.5f, 1e-6f);

    // The arguments are start time, end time and value.
    const AnimationCurve constant = AnimationCurve::constant(0.0f, 1.0f, 3.0f);
    EXPECT_FLOAT_EQ(constant.evaluate(0.4f), 3.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftKeyAsAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent put through the Hermite formula would give infinity or NaN, so such a
    // segment has to be handled apart. The value stays 1 right up to the next key and jumps to 5
    // on it.
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeepsKeysSortedAndSurvivesOddInput) {
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    const AnimationCurve single{{2.0f, 7.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(single.evaluate(-1.0f), 7.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Out of order, a duplicate time (the later key wins) and a key with no usable time (dropped).
    AnimationCurve curve{{1.0f, 1.0f, 1.0f, 1.0f},
                         {nan, 9.0f, 0.0f, 0.0f},
                         {0.0f, 5.0f, 0.0f, 0.0f},
                         {0.0f, 0.0f, 1.0f, 1.0f}};
    // Of the four keys, (0, 0) and (1, 1) remain. Both have slope 1, so they form a straight line
    // and 0.5 maps to 0.5.
    ASSERT_EQ(curve.length(), 2u);
    EXPECT_FLOAT_EQ(curve.keys()[0].value, 0.0f);
    EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, 1e-6f);

    // The return value is the index at which the key lands after sorting.
    EXPECT_EQ(curve.addKey(0.5f, 2.0f), 1u);
    EXPECT_EQ(curve.length(), 3u);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 2.0f);
    // A refused key is reported by an index equal to the length, which is one past the last key.
    EXPECT_EQ(curve.addKey(Keyframe{nan, 1.0f, 0.0f, 0.0f}), curve.length());  // refused
    // Moving the key from 0.5 to 2 places it behind the one at 1, so its index changes from 1 to
    // 2.
    EXPECT_EQ(curve.moveKey(1, Keyframe{2.0f, 3.0f, 0.0f, 0.0f}), 2u);
    EXPECT_FLOAT_EQ(curve.endTime(), 2.0f);
    curve.removeKey(0);
    EXPECT_FLOAT_EQ(curve.startTime(), 1.0f);
}

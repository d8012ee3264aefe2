/*
 * Checks the easing functions that map progress from 0 to 1 onto a shaped value. Some tests run
 * over the whole enum and hold each ease to shared rules: exact ends, clamped input, no jumps, and
 * no value outside 0 to 1 unless overshoots() allows it. Others compare chosen eases with values
 * worked out from the formulas, or vary the optional shape arguments. The name lookup is tested in
 * both directions.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Relies on the enum's values running from 0 to kEaseCount - 1 without gaps, so an ease added
// within that range is covered by the loops below.
std::vector<Ease> allEases() {
    std::vector<Ease> eases;
    for (int i = 0; i < kEaseCount; ++i) eases.push_back(static_cast<Ease>(i));
    return eases;
}

// Lists the eases that may leave the range 0 to 1. A new one that overshoots has to be added here,
// since the default holds it to the range. Bounce eases are not listed because they turn back at
// the limit.
bool overshoots(Ease e) {
    switch (e) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return true;
        default:
            return false;
    }
}

}  // namespace

TEST(Ease, EveryEaseMapsZeroToZeroAndOneToOneExactly) {
    for (Ease e : allEases()) {
        SCOPED_TRACE(std::string(easeName(e)));
        // The comparison is exact, so a formula that only comes close at an end is not enough:
        // 2^(10t - 10), for example, gives about 0.001 at t = 0.
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f);
        // Out of range progress is clamped rather than extrapolated.
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f);
    }
}

TEST(Ease, IsContinuousAndOnlyBackAndElasticLeaveTheUnitRange) {
    for (Ease e : allEases()) {
        SCOPED_TRACE(std::string(easeName(e)));
        float previous = 0.0f;
        // Progress moves in steps of 0.001 up to and including 1, and previous starts at the value
        // that belongs to t = 0.
        for (int i = 1; i <= 1000; ++i) {
            const float v = evaluateEase(e, static_cast<float>(i) / 1000.0f);
            // No jumps: InOutExpo and the elastic waves have the steepest slopes, well under 0.05 per mille.
            EXPECT_NEAR(v, previous, 0.05f) << "at " << i;
            if (!overshoots(e)) {
                // There is no tolerance here, so even a rounding error just past either limit
                // fails.
                EXPECT_GE(v, 0.0f);
                EXPECT_LE(v, 1.0f);
            }
            previous = v;
        }
    }
}

struct KnownValue {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, MatchesPennersFormulasAtKnownPoints) {
    // In and Out variants mirror each other, in(t) = 1 - out(1 - t), which is why the pairs at 0.5
    // add up to 1, as with 0.234375 and 0.765625 for Bounce. InOut variants run the In half first:
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    const KnownValue cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::InOutQuint, 0.75f, 0.984375f},
    };
    // The tolerance covers expected values that are rounded, such as 0.1339746 for 1 - sqrt(0.75).
    for (const KnownValue& c : cases) {
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << easeName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, ShapeParametersControlOvershoot) {
    // Without overshoot Back degenerates to the cubic.
    EXPECT_NEAR(evaluateEase(Ease::OutBack, 0.4f, 0.0f), evaluateEase(Ease::OutCubic, 0.4f), 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::InBack, 0.4f, 0.0f), evaluateEase(Ease::InCubic, 0.4f), 1e-6f);
    // More overshoot swings further past the end.
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f, 4.0f), evaluateEase(Ease::OutBack, 0.7f));
    // A larger amplitude makes the elastic wave taller; below 1 it is treated as 1.
    EXPECT_NEAR(evaluateEase(Ease::OutElastic, 0.1f, 2.0f, 0.3f), 2.0f, 1e-5f);
    // With the default amplitude of 1 the wave at 0.1 is 2^-1 * sin(30°) = 0.25 above the end
    // value. Amplitude 2 also shifts the phase, so the line above meets the crest: 2 * 2^-1 *
    // sin(90°) = 1.
    EXPECT_NEAR(evaluateEase(Ease::OutElastic, 0.1f), 1.25f, 1e-5f);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutElastic, 0.1f, 0.2f, 0.3f), evaluateEase(Ease::OutElastic, 0.1f));
    // The period changes the wave's frequency.
    EXPECT_NE(evaluateEase(Ease::OutElastic, 0.5f, 1.0f, 0.5f), evaluateEase(Ease::OutElastic, 0.5f));
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
    // The lookup returns an optional, so a name that is not found fails this comparison too.
    for (Ease e : allEases()) EXPECT_EQ(easeFromName(easeName(e)), e);
    EXPECT_EQ(easeName(Ease::OutQuad), "OutQuad");
    // Names are case-sensitive.
    EXPECT_FALSE(easeFromName("outquad").has_value());
    EXPECT_FALSE(easeFromName("").has_value());
}

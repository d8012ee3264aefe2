/*
 * Turns linear progress into an eased ratio by evaluating one closed-form curve per Ease value,
 * and converts between easings and their names. The short evaluateEase overload fills in the
 * default shape parameters and forwards to the full one, which settles the end points and a bad
 * period before its switch picks a formula. Bounce and elastic curves go through the helpers in
 * the anonymous namespace. Nothing here keeps state between calls, so a result depends on the
 * arguments alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Indexed by the enum's numeric value, so the order must match Ease exactly. A surplus name fails
// to compile, but a missing or swapped one does not.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas with the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1, the floor of the bounce. The first ends at t = 1/2.75, where 7.5625 * t *
// t is 1; the second is centred on 1.5/2.75 and dips to 0.75 there. Changing one constant alone
// breaks the joins.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic: an exponentially decaying sine. An amplitude below 1 would not reach the end value,
// so it is raised to 1 and the phase shift chosen to make the curve pass through its end points.
float elasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // The shift makes the sine equal -1/amplitude at t = 0, which cancels the +1 in outElastic.
    // With amplitude 1 and period 0.3 it is 0.075, the same quarter period as the branch above.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float inElastic(float t, float amplitude, float period) {
    const float s = elasticShift(amplitude, period);
    // Time now runs from -1 to 0, so the exponential grows from 2^-10 to 1 as the curve nears its
    // end.
    t -= 1.0f;
    return -(amplitude * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / period));
}

float outElastic(float t, float amplitude, float period) {
    const float s = elasticShift(amplitude, period);
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float inOutElastic(float t, float amplitude, float period) {
    period *= 1.5f;
    const float s = elasticShift(amplitude, period);
    // Time now runs from -1 to 1 with the midpoint at 0, where the wave is -1 and both branches
    // give 0.5, so the halves join without a jump.
    t = t * 2.0f - 1.0f;
    const float wave = amplitude * std::sin((t - s) * kTwoPi / period);
    if (t < 0.0f) return -0.5f * std::exp2(10.0f * t) * wave;
    return 0.5f * std::exp2(-10.0f * t) * wave + 1.0f;
}

}  // namespace

float defaultEaseParameter(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return kDefaultBackOvershoot;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return kDefaultElasticAmplitude;
        default:
            return 0.0f;
    }
}

float evaluateEase(Ease ease, float t) {
    return evaluateEase(ease, t, defaultEaseParameter(ease), kDefaultElasticPeriod);
}

float evaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Exact end points matter: a tween that finishes must land on its end value, not a rounding away.
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    // The elastic formulas divide by the period, so zero, negative and NaN periods are replaced by
    // the default.
    if (!(period > 0.0f)) period = kDefaultElasticPeriod;
    const float s = overshootOrAmplitude;
    // Time left. The Out curves are the In curves mirrored through it, 1 - in(u), and the second
    // half of most InOut curves uses it the same way.
    const float u = 1.0f - t;

    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // The polynomial InOut curves scale by 2^(power - 1) so that both halves reach 0.5 in
            // the middle: here 2 * 0.25, and for the quintic 16 * 0.03125.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - 4.0f * u * u) + 1.0f);
        case Ease::InBack:
            // Negative while t < s / (s + 1), which is the pull back before the start. With the
            // default s of 1.70158, t = 0.5 gives about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            return 1.0f - u * u * ((s + 1.0f) * u - s);
        case Ease::InOutBack: {
            // Each half is squeezed into half the time and half the height, so the overshoot is
            // enlarged to stay noticeable.
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float v = 2.0f * t;
                return 0.5f * v * v * ((k + 1.0f) * v - k);
            }
            const float v = 2.0f * u;
            return 1.0f - 0.5f * v * v * ((k + 1.0f) * v - k);
        }
        case Ease::InElastic:
            return inElastic(t, s, period);
        case Ease::OutElastic:
            return outElastic(t, s, period);
        case Ease::InOutElastic:
            return inOutElastic(t, s, period);
        case Ease::InBounce:
            return 1.0f - outBounce(u);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            // Both halves rescale t to a full 0 to 1 run of outBounce, the first one mirrored. At
            // t = 0.25 outBounce(0.5) is 0.765625, so the result is about 0.117.
            return t < 0.5f ? 0.5f * (1.0f - outBounce(1.0f - 2.0f * t))
                            : 0.5f * outBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is not an enumerator. With asserts disabled it eases linearly.
    assert(false && "unknown ease");
    return t;
}

std::string_view easeName(Ease ease) {
    const int index = static_cast<int>(ease);
    assert(index >= 0 && index < kEaseCount);
    return kNames[static_cast<size_t>(index)];
}

std::optional<Ease> easeFromName(std::string_view name) {
    // The match is exact, including case, and an unknown name yields nullopt rather than a
    // fallback curve.
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<Ease>(it - kNames.begin());
}

}  // namespace engine

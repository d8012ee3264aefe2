#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The classic Penner easing family. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in
// between, which is why callers that need a bounded ratio (alpha, fill) clamp the result themselves.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Defaults of the shape parameters, the values Penner published.
inline constexpr float kDefaultBackOvershoot = 1.70158f;
inline constexpr float kDefaultElasticAmplitude = 1.0f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

// The default shape parameter for `ease`: the overshoot for Back, the amplitude for Elastic, unused
// otherwise.
float defaultEaseParameter(Ease ease);

// Eased value of t, which is clamped to [0, 1] first so that the end points are exact.
float evaluateEase(Ease ease, float t);

// Same, with an explicit overshoot (Back) or amplitude (Elastic, values below 1 behave as 1) and period
// (Elastic, as a fraction of the whole curve; InOutElastic stretches it by 1.5 as Penner did).
float evaluateEase(Ease ease, float t, float overshootOrAmplitude, float period = kDefaultElasticPeriod);

// Authored data names easings by their Penner names ("OutQuad"); these convert both ways.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine

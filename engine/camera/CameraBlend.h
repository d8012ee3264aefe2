#pragma once
#include "engine/tween/AnimationCurve.h"

namespace engine {

// How a blend between two virtual cameras runs over time.
struct CameraBlend {
    enum class Style {
        Cut = 0,
        EaseInOut = 1,
        EaseIn = 2,
        EaseOut = 3,
        HardIn = 4,
        HardOut = 5,
        Linear = 6,
        Custom = 7
    };
    Style style = Style::EaseInOut;
    float duration = 0.5f;
    AnimationCurve curve;  // for Custom

    // Blend weight of the incoming camera at the normalised time t.
    float weight(float t) const;
};

}  // namespace engine

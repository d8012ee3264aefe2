/*
 * Maps normalised blend time to the incoming camera's weight, with one formula per style. Time is
 * clamped first, so values outside 0..1 give the result of the nearer end.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float CameraBlend::weight(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    switch (style) {
        case Style::Cut:
            return 1.f;
        case Style::EaseInOut:
            return t * t * (3.f - 2.f * t);
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1.f - (1.f - t) * (1.f - t);
        case Style::HardIn:
            return t * t * t;
        case Style::HardOut: {
            const float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Style::Linear:
            return t;
        case Style::Custom:
            // Custom curves may overshoot within -1..2; an empty one runs linearly.
            return curve.length() > 0 ? std::clamp(curve.evaluate(t), -1.f, 2.f) : t;
    }
    return t;
}

}  // namespace engine

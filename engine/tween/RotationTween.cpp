/*
 * Interpolates a rotation from a start captured at play time to a goal given as a quaternion or as
 * euler angles. captureStart turns the goal into whatever the mode needs, an axis and angle or a
 * pair of euler triples, and applyEased scales that by the progress. Each value is rebuilt from
 * the start, so rounding does not build up over frames.
 */
#include "engine/tween/RotationTween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

// eulerInput_ is computed from endInput_, so endInput_ must stay declared first in the class.
RotationTween::RotationTween(Getter getter, Setter setter, glm::quat end, float duration)
    : Tween(duration, Ease::OutQuad),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(RotateMode::Shortest),
      endInput_(glm::normalize(end)),
      eulerInput_(glm::degrees(glm::eulerAngles(endInput_))) {
    assert(getter_ && setter_);
}

RotationTween::RotationTween(Getter getter, Setter setter, glm::vec3 eulerDegrees, float duration,
                             RotateMode mode)
    : Tween(duration, Ease::OutQuad),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(mode),
      endInput_(glm::quat(glm::radians(eulerDegrees))),
      eulerInput_(eulerDegrees) {
    assert(getter_ && setter_);
}

void RotationTween::setFrom(const TweenValue& value) {
    const glm::quat* from = std::get_if<glm::quat>(&value);
    assert(from && "a rotation tween starts from a quaternion");
    if (!from) return;
    from_ = glm::normalize(*from);
    hasFrom_ = true;
    // Shows the starting pose at once instead of waiting for the first step.
    if (ownerAlive()) setter_(from_);
}

void RotationTween::captureStart() {
    start_ = hasFrom_ ? from_ : glm::normalize(getter_());
    switch (mode_) {
        case RotateMode::Shortest: {
            const glm::quat end = isRelative() ? start_ * endInput_ : endInput_;
            // The turn still to make, in the start's local frame, which is why applyEased
            // multiplies it on the right.
            glm::quat delta = glm::normalize(glm::inverse(start_) * end);
            if (delta.w < 0.0f) delta = -delta;  // q and -q are one orientation; take the short arc
            // w is the cosine of half the angle, so 0.7071 means 90 degrees. Rounding can push it
            // just past 1, where acos would return NaN, hence the clamp.
            angle_ = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
            const glm::vec3 v(delta.x, delta.y, delta.z);
            const float length = glm::length(v);
            // With almost no turn the axis has no direction and dividing would blow up, so any
            // unit axis serves.
            axis_ = length > 1e-6f ? v / length : glm::vec3(0.0f, 0.0f, 1.0f);
            break;
        }
        case RotateMode::FullTurn:
            startEuler_ = glm::degrees(glm::eulerAngles(start_));
            endEuler_ = isRelative() ? startEuler_ + eulerInput_ : eulerInput_;
            break;
        case RotateMode::LocalAxisAdd:
        case RotateMode::WorldAxisAdd:
            break;
    }
}

void RotationTween::applyEased(float eased, int increments) {
    // Completed increments count as whole turns: 2 increments and 0.25 eased take a 90 degree turn
    // to 202.5 degrees.
    const float k = static_cast<float>(increments) + eased;
    glm::quat value = start_;
    switch (mode_) {
        case RotateMode::Shortest:
            value = start_ * glm::angleAxis(angle_ * k, axis_);
            break;
        case RotateMode::FullTurn:
            value = glm::quat(glm::radians(startEuler_ + (endEuler_ - startEuler_) * k));
            break;
        case RotateMode::LocalAxisAdd:
            value = start_ * glm::quat(glm::radians(eulerInput_ * k));
            break;
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left applies the added turn in the parent's axes, after the start
            // rotation.
            value = glm::quat(glm::radians(eulerInput_ * k)) * start_;
            break;
    }
    setter_(glm::normalize(value));
}

}  // namespace engine

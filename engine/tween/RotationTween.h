#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine {

// Turns a rotation (a quaternion, as transforms store it). A goal given as a quaternion is reached the
// shortest way; a goal given as euler angles follows the RotateMode, which is how turns of 360 degrees and
// more survive (a quaternion cannot tell +360 from 0).
class RotationTween final : public Tween {
  public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(glm::quat)>;

    RotationTween(Getter getter, Setter setter, glm::quat end, float duration);
    RotationTween(Getter getter, Setter setter, glm::vec3 eulerDegrees, float duration, RotateMode mode);

    void setFrom(const TweenValue& value) override;

  protected:
    void captureStart() override;
    void applyEased(float eased, int increments) override;

  private:
    Getter getter_;
    Setter setter_;
    RotateMode mode_;
    glm::quat endInput_;
    glm::vec3 eulerInput_;
    glm::quat from_{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasFrom_ = false;

    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    // Shortest: the turn from start to end as an axis and an angle, so progress can scale the angle.
    glm::vec3 axis_{0.0f, 0.0f, 1.0f};
    float angle_ = 0.0f;
    // FullTurn: euler angles in degrees at both ends.
    glm::vec3 startEuler_{0.0f};
    glm::vec3 endEuler_{0.0f};
};

}  // namespace engine

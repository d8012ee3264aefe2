#pragma once
#include <glm/glm.hpp>

#include "menus/animations/AnimationModule.h"

namespace BrannicTools::Menus::Animations {

// Turns the element about an axis between two angles in degrees (the start may be its own angle about Z).
// Overshoots with the curve.
class AnimationSpinModule : public AnimationModule {
  public:
    enum class RotationAxis { X = 0, Y = 1, Z = 2, Custom = 3 };

    bool _useInitialSpinAsFrom = false;
    float _from = 0.f;
    bool _useInitialSpinAsTo = false;
    float _to = 5.f;
    RotationAxis _axis = RotationAxis::Z;
    glm::vec3 _customAxis{0.f, 0.f, 1.f};

    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;

  private:
    glm::vec3 Axis() const;
};

}  // namespace BrannicTools::Menus::Animations

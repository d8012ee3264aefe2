#pragma once
#include "menus/animations/AnimationModule.h"

namespace BrannicTools::Menus::Animations {

// Sways the element along a figure eight: one horizontal cycle and two vertical ones per unit of ratio,
// around (0, 0) or around its own place.
class AnimationSwerveModule : public AnimationModule {
  public:
    float _horizontalAmplitude = 100.f;
    float _verticalAmplitude = 50.f;
    float _initialPhase = 0.f;
    bool _fromInitialPosition = false;

    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;
};

}  // namespace BrannicTools::Menus::Animations

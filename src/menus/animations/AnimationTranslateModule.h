#pragma once
#include "menus/animations/AnimationModule.h"
#include "menus/animations/AnimationSettings.h"

namespace BrannicTools::Menus::Animations {

// Slides the element in to its place from one side, or out from its place towards one side, by a set
// distance or by twice its own size along that direction. Overshoots with the curve.
class AnimationTranslateModule : public AnimationModule {
  public:
    enum class Direction { Top = 0, Bottom = 1, Right = 2, Left = 3 };

    Direction _direction = Direction::Top;
    AnimationSettings::AnimationDirection _type = AnimationSettings::AnimationDirection::In;
    bool _absolute = false;
    float _offset = 0.f;

    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;
};

}  // namespace BrannicTools::Menus::Animations

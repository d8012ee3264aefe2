#pragma once
#include "menus/animations/AnimationModule.h"

namespace BrannicTools::Menus::Animations {

// Swells (or squashes) the element's scale by an amount along some axes; with a curve that goes out and back
// this is the "boing" of a pressed button.
class AnimationBounceModule : public AnimationModule {
  public:
    enum class Direction {
        Uniform = 0,
        Horizontal = 1,
        Vertical = 2,
        SquashHorizontal = 3,
        SquashVertical = 4
    };

    float amount = 0.1f;
    Direction direction = Direction::Uniform;

    void UpdateCallback(AnimationInstance& instance, float ratio) const override;
};

}  // namespace BrannicTools::Menus::Animations

#pragma once
#include <glm/glm.hpp>

#include "menus/animations/AnimationModule.h"

namespace BrannicTools::Menus::Animations {

// Local scale from one scale to another (either may be the element's own scale). Overshoots with the curve.
class AnimationScaleModule : public AnimationModule {
  public:
    bool _useInitialScaleAsFrom = false;
    glm::vec3 _fromScale{1.f};
    bool _useInitialScaleAsTo = true;
    glm::vec3 _toScale{0.f};

    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;
};

}  // namespace BrannicTools::Menus::Animations

#pragma once
#include "engine/render/Color.h"
#include "menus/animations/AnimationModule.h"
#include "menus/animations/Gradient.h"

namespace BrannicTools::Menus::Animations {

// The colour of the element's graphic: along a gradient, or between two colours (either may be the
// graphic's own). The ratio is clamped to [0, 1].
class AnimationColorModule : public AnimationModule {
  public:
    enum class ColorMode { Linear = 0, Gradient = 1 };

    ColorMode _mode = ColorMode::Linear;
    Animations::Gradient _gradient;
    bool _useInitialColorAsFrom = false;
    engine::Color _from{0.f, 0.f, 0.f, 1.f};
    bool _useInitialColorAsTo = true;
    engine::Color _to{1.f, 1.f, 1.f, 1.f};

    void AddToInstance(AnimationInstance& instance) const override;
    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;
};

}  // namespace BrannicTools::Menus::Animations

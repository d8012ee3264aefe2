#pragma once
#include "menus/animations/AnimationModule.h"

namespace BrannicTools::Menus::Animations {

// The alpha of the element's alpha group, or of its graphic's colour (red, green and blue kept). The ratio is
// clamped to [0, 1].
class AnimationFadeModule : public AnimationModule {
  public:
    enum class FadeTarget { CanvasGroup = 0, Graphic = 1 };

    FadeTarget _type = FadeTarget::CanvasGroup;
    bool _useInitialAlphaAsFrom = false;
    float _from = 0.f;
    bool _useInitialAlphaAsTo = true;
    float _to = 0.f;

    void AddToInstance(AnimationInstance& instance) const override;
    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;

  private:
    void SetAlpha(AnimationInstance& instance, float alpha) const;
};

}  // namespace BrannicTools::Menus::Animations

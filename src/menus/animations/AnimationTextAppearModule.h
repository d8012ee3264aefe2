#pragma once
#include "menus/animations/AnimationModule.h"

namespace BrannicTools::Menus::Animations {

// Reveals the element's text character by character (or hides it, reversed). Rich-text tags do not count;
// an inline icon counts as one character.
class AnimationTextAppearModule : public AnimationModule {
  public:
    bool _reversed = false;

    void AddToInstance(AnimationInstance& instance) const override;
    void RestoreToInitialState(AnimationInstance& instance) const override;
    void UpdateCallback(AnimationInstance& instance, float ratio) const override;
};

}  // namespace BrannicTools::Menus::Animations

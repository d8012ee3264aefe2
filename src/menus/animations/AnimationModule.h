#pragma once

namespace BrannicTools::Menus::Animations {

class AnimationInstance;

// One aspect an animation asset drives (scale, colour, position...). Modules are shared read-only by every
// playback of their asset: what one playback needs is stored in its instance's initial state.
class AnimationModule {
  public:
    virtual ~AnimationModule() = default;

    // Looks up and stores the targets and start values before the playback (once per playback, not per
    // frame).
    virtual void AddToInstance(AnimationInstance& /*instance*/) const {}
    // Puts the element back as it was when the playback started.
    virtual void RestoreToInitialState(AnimationInstance& /*instance*/) const {}
    // Applies the pose for a ratio: the asset curve's value, which may leave [0, 1].
    virtual void UpdateCallback(AnimationInstance& instance, float ratio) const = 0;
};

}  // namespace BrannicTools::Menus::Animations

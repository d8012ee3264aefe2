#pragma once
#include "engine/core/Component.h"

namespace BrannicTools::Menus::Animations {

// Base of the components that play authored animations: with PlayOnEnable they play when their object becomes
// active and stop when it becomes inactive. Set their assets before the object activates (or call Play).
class AnimationComponent : public engine::Component {
  public:
    virtual bool PlayOnEnable() const = 0;
    virtual void SetPlayOnEnable(bool playOnEnable) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace BrannicTools::Menus::Animations

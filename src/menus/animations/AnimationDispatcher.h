#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "menus/animations/AnimationComponent.h"

namespace engine {
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

class AnimationSettings;

// Plays one asset on each of several rectangles at once (a panel's items coming in together, for one).
class AnimationDispatcher : public engine::Cloneable<AnimationDispatcher, AnimationComponent> {
  public:
    struct DispatchMember {
        std::function<void()> EndCallBack;
        engine::Ref<engine::RectTransform> Target;
        std::shared_ptr<const AnimationSettings> Setting;
        bool OverrideDelay = false;
        float Delay = 0.f;
    };

    std::vector<DispatchMember> Dispatch;

    bool PlayOnEnable() const override { return _playOnEnable; }
    void SetPlayOnEnable(bool playOnEnable) override { _playOnEnable = playOnEnable; }
    void Play() override;
    void Play(std::vector<DispatchMember> dispatch);
    void Stop() override;

  private:
    bool _playOnEnable = true;
};

}  // namespace BrannicTools::Menus::Animations

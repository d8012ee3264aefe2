/*
 * Component that holds one animation asset and plays or stops it on the rectangle of its own
 * object.
 */
#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "menus/animations/AnimationComponent.h"

namespace engine {
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

class AnimationSettings;

// Plays one asset on its own rectangle.
class AnimationPlayer : public engine::Cloneable<AnimationPlayer, AnimationComponent> {
  public:
    AnimationPlayer() = default;
    AnimationPlayer(const AnimationPlayer& other);

    std::shared_ptr<const AnimationSettings> AnimationToPlay;
    // While false, Delay is ignored and 0 is passed, which keeps the asset's own delay.
    bool OverrideDelay = false;
    float Delay = 0.f;

    bool PlayOnEnable() const override { return _playOnEnable; }
    void SetPlayOnEnable(bool playOnEnable) override { _playOnEnable = playOnEnable; }
    void Play() override;
    // Stores the asset before playing it, so later Play() calls use it too; null leaves nothing to
    // play.
    void Play(std::shared_ptr<const AnimationSettings> newAnimation);
    void Stop() override;
    // Listeners called each time the asset ends.
    engine::Event<>& OnEndCallBack() { return _endCallBack; }

  private:
    engine::RectTransform* Rect();

    engine::Event<> _endCallBack;
    bool _playOnEnable = true;
    // Cached by Rect() on first use.
    engine::Ref<engine::RectTransform> _rt;
};

}  // namespace BrannicTools::Menus::Animations

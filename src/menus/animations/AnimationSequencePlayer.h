/*
 * Component that holds a list of animation assets and plays them in order on the rectangle of its
 * own object.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "menus/animations/AnimationComponent.h"

namespace engine {
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

class AnimationSettings;

// Plays assets one after another on its own rectangle.
class AnimationSequencePlayer : public engine::Cloneable<AnimationSequencePlayer, AnimationComponent> {
  public:
    AnimationSequencePlayer() = default;
    AnimationSequencePlayer(const AnimationSequencePlayer& other);

    // Each Play() hands the service a copy, so a change made while a sequence runs takes effect at
    // the next Play().
    std::vector<std::shared_ptr<const AnimationSettings>> AnimationsToPlay;

    bool PlayOnEnable() const override { return _playOnEnable; }
    void SetPlayOnEnable(bool playOnEnable) override { _playOnEnable = playOnEnable; }
    void Play() override;
    // Replaces AnimationsToPlay before playing, so the new list also serves later Play() calls.
    void Play(std::vector<std::shared_ptr<const AnimationSettings>> newAnimations);
    void Stop() override;
    // Listeners called after the last asset.
    engine::Event<>& OnEndCallBack() { return _endCallBack; }

  private:
    engine::RectTransform* Rect();

    engine::Event<> _endCallBack;
    bool _playOnEnable = true;
    // Looked up by Rect() on first use.
    engine::Ref<engine::RectTransform> _rt;
};

}  // namespace BrannicTools::Menus::Animations

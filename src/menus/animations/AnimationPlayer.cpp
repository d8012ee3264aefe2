/*
 * Hands the component's asset, delay and rectangle to the animation service and raises the
 * component's own event when the asset ends.
 */
#include "menus/animations/AnimationPlayer.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

// The copy shares the asset but starts without listeners or a cached rectangle, so it looks up its
// own.
AnimationPlayer::AnimationPlayer(const AnimationPlayer& other)
    : engine::Cloneable<AnimationPlayer, AnimationComponent>(other),
      AnimationToPlay(other.AnimationToPlay),
      OverrideDelay(other.OverrideDelay),
      Delay(other.Delay),
      _playOnEnable(other._playOnEnable) {}

engine::RectTransform* AnimationPlayer::Rect() {
    if (!_rt) _rt = getComponent<engine::RectTransform>();
    return _rt.get();
}

void AnimationPlayer::Play() {
    if (!AnimationToPlay) return;
    const engine::Ref<AnimationPlayer> self(this);
    AnimationService::Play(Rect(), AnimationToPlay, OverrideDelay ? Delay : 0.f, [self] {
        // The component may be gone by the time the asset ends.
        if (self) self->_endCallBack.invoke();
    });
}

void AnimationPlayer::Play(std::shared_ptr<const AnimationSettings> newAnimation) {
    AnimationToPlay = std::move(newAnimation);
    Play();
}

void AnimationPlayer::Stop() {
    AnimationService::Stop(Rect());
}

}  // namespace BrannicTools::Menus::Animations

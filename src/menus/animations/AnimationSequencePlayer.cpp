/*
 * Passes the component's list of assets to the animation service as one sequence and raises the
 * component's event after the last asset.
 */
#include "menus/animations/AnimationSequencePlayer.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

// Listeners and the cached rectangle are not copied; the asset pointers are, so both components
// share the assets.
AnimationSequencePlayer::AnimationSequencePlayer(const AnimationSequencePlayer& other)
    : engine::Cloneable<AnimationSequencePlayer, AnimationComponent>(other),
      AnimationsToPlay(other.AnimationsToPlay),
      _playOnEnable(other._playOnEnable) {}

engine::RectTransform* AnimationSequencePlayer::Rect() {
    if (!_rt) _rt = getComponent<engine::RectTransform>();
    return _rt.get();
}

void AnimationSequencePlayer::Play() {
    // Returning here keeps an empty list from reaching the service, which would log a warning.
    if (AnimationsToPlay.empty()) return;
    const engine::Ref<AnimationSequencePlayer> self(this);
    AnimationService::Play(Rect(), AnimationsToPlay, [self] {
        if (self) self->_endCallBack.invoke();
    });
}

void AnimationSequencePlayer::Play(std::vector<std::shared_ptr<const AnimationSettings>> newAnimations) {
    AnimationsToPlay = std::move(newAnimations);
    Play();
}

void AnimationSequencePlayer::Stop() {
    AnimationService::Stop(Rect());
}

}  // namespace BrannicTools::Menus::Animations

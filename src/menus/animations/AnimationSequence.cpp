/*
 * Plays a list of assets by passing each to the animation service with an end callback that runs
 * the caller's step and then asks for the next asset. That callback holds a shared pointer to the
 * sequence, so a std::shared_ptr must own it before Play runs, as Create ensures.
 */
#include "menus/animations/AnimationSequence.h"

#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

AnimationSequence::AnimationSequence(engine::RectTransform* rt, std::vector<SettingsPtr> animationsToPlay,
                                     std::vector<Callback> endCallBacks)
    : _rt(rt), _animationsToPlay(std::move(animationsToPlay)), _endCallBacks(std::move(endCallBacks)) {}

std::shared_ptr<AnimationSequence> AnimationSequence::Create(engine::RectTransform* rt,
                                                             std::vector<SettingsPtr> animationsToPlay,
                                                             std::vector<Callback> endCallBacks) {
    auto sequence =
        std::make_shared<AnimationSequence>(rt, std::move(animationsToPlay), std::move(endCallBacks));
    sequence->Play();
    return sequence;
}

std::shared_ptr<AnimationSequence> AnimationSequence::Create(engine::RectTransform* rt,
                                                             std::vector<SettingsPtr> animationsToPlay,
                                                             Callback endCallBack) {
    // One slot per asset with only the last filled: three assets give {none, none, endCallBack}.
    // With no assets endCallBack is dropped.
    std::vector<Callback> callbacks(animationsToPlay.size());
    if (!callbacks.empty()) callbacks.back() = std::move(endCallBack);
    return Create(rt, std::move(animationsToPlay), std::move(callbacks));
}

void AnimationSequence::Play() {
    if (_currentIndex >= static_cast<int>(_animationsToPlay.size())) {
        // An empty list is what IsFinished() reports on; _currentIndex stays at the number of
        // assets played.
        _animationsToPlay.clear();
        return;
    }
    // Advanced first: an asset of no length ends (and asks for the next) inside the call below.
    const std::size_t index = static_cast<std::size_t>(_currentIndex++);
    // The callback list may be shorter than the asset list; assets beyond its end get no step.
    Callback step = index < _endCallBacks.size() ? _endCallBacks[index] : nullptr;
    AnimationService::Play(_rt.get(), _animationsToPlay[index],
                           [self = shared_from_this(), step = std::move(step)] {
                               if (step) step();
                               self->Play();
                           });
}

void AnimationSequence::Stop() {
    AnimationService::Stop(_rt.get());
}

}  // namespace BrannicTools::Menus::Animations

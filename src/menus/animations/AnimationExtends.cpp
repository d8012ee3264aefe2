/*
 * Forwards each call to the matching AnimationService::Play overload and hands back what it
 * returns, keeping no state of its own. Single and sequence calls move their by-value arguments
 * on, while the dispatch calls loop over the rectangles and start one playback for each.
 */
#include "menus/animations/AnimationExtends.h"

#include <algorithm>

#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

std::shared_ptr<AnimationInstance> AnimationExtends::PlayAnimation(engine::RectTransform* rt,
                                                                   SettingsPtr settings,
                                                                   Callback endCallBack) {
    return AnimationService::Play(rt, std::move(settings), std::move(endCallBack));
}

// The delay is passed on unchanged; AnimationInstance::Play treats 0 or less as a request for the
// asset's own delay.
std::shared_ptr<AnimationInstance> AnimationExtends::PlayAnimation(engine::RectTransform* rt,
                                                                   SettingsPtr settings, float delay,
                                                                   Callback endCallBack) {
    return AnimationService::Play(rt, std::move(settings), delay, std::move(endCallBack));
}

std::shared_ptr<AnimationSequence> AnimationExtends::PlayAnimationSequence(
    engine::RectTransform* rt, std::vector<SettingsPtr> settings) {
    return AnimationService::Play(rt, std::move(settings));
}

std::shared_ptr<AnimationSequence> AnimationExtends::PlayAnimationSequence(engine::RectTransform* rt,
                                                                           std::vector<SettingsPtr> settings,
                                                                           Callback endCallBack) {
    return AnimationService::Play(rt, std::move(settings), std::move(endCallBack));
}

// Both lists are handed over whole, with no check here that their lengths match.
std::shared_ptr<AnimationSequence> AnimationExtends::PlayAnimationSequence(
    engine::RectTransform* rt, std::vector<SettingsPtr> settings, std::vector<Callback> endCallBacks) {
    return AnimationService::Play(rt, std::move(settings), std::move(endCallBacks));
}

// The result has one entry per rectangle in the order of rts, so entry i belongs to rts[i]; an
// empty rts gives an empty result.
std::vector<std::shared_ptr<AnimationInstance>> AnimationExtends::PlayAnimationDispatch(
    const std::vector<engine::RectTransform*>& rts, const SettingsPtr& settings) {
    std::vector<std::shared_ptr<AnimationInstance>> instances;
    // The asset is passed without a move because the next rectangle needs it too.
    for (engine::RectTransform* rt : rts) instances.push_back(AnimationService::Play(rt, settings));
    return instances;
}

std::vector<std::shared_ptr<AnimationInstance>> AnimationExtends::PlayAnimationDispatch(
    const std::vector<engine::RectTransform*>& rts, const std::vector<SettingsPtr>& settings) {
    std::vector<std::shared_ptr<AnimationInstance>> instances;
    // Stopping at the shorter list keeps both indexes in range: with 3 rectangles and 2 assets,
    // two playbacks start and the third rectangle is left alone.
    const std::size_t count = std::min(rts.size(), settings.size());
    for (std::size_t i = 0; i < count; ++i) instances.push_back(AnimationService::Play(rts[i], settings[i]));
    return instances;
}

}  // namespace BrannicTools::Menus::Animations

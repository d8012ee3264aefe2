/*
 * Offers static shorthands for starting one asset, a sequence of assets on one rectangle, or one
 * playback on each of several rectangles. The argument types choose the overload, and the returned
 * shared pointers give access to what was started.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {
// Only pointers to it appear below, so a declaration is enough and includers are spared the engine
// header.
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

class AnimationInstance;
class AnimationSequence;
class AnimationSettings;

// Playing assets from the rectangle's side (rt first), forwarding to the AnimationService.
class AnimationExtends {
  public:
    using Callback = std::function<void()>;
    using SettingsPtr = std::shared_ptr<const AnimationSettings>;

    static std::shared_ptr<AnimationInstance> PlayAnimation(engine::RectTransform* rt, SettingsPtr settings,
                                                            Callback endCallBack = {});
    // The callback has no default here, so a call with a delay must pass one; an empty {} will do.
    static std::shared_ptr<AnimationInstance> PlayAnimation(engine::RectTransform* rt, SettingsPtr settings,
                                                            float delay, Callback endCallBack);
    static std::shared_ptr<AnimationSequence> PlayAnimationSequence(engine::RectTransform* rt,
                                                                    std::vector<SettingsPtr> settings);
    // A bare {} as third argument would fit both this overload and the one taking a list of
    // callbacks, so name the type when passing an empty one.
    static std::shared_ptr<AnimationSequence> PlayAnimationSequence(engine::RectTransform* rt,
                                                                    std::vector<SettingsPtr> settings,
                                                                    Callback endCallBack);
    static std::shared_ptr<AnimationSequence> PlayAnimationSequence(engine::RectTransform* rt,
                                                                    std::vector<SettingsPtr> settings,
                                                                    std::vector<Callback> endCallBacks);
    // The same asset on every rectangle, without callbacks.
    static std::vector<std::shared_ptr<AnimationInstance>> PlayAnimationDispatch(
        const std::vector<engine::RectTransform*>& rts, const SettingsPtr& settings);
    // The i-th asset on the i-th rectangle, for i below the shorter length.
    static std::vector<std::shared_ptr<AnimationInstance>> PlayAnimationDispatch(
        const std::vector<engine::RectTransform*>& rts, const std::vector<SettingsPtr>& settings);
};

}  // namespace BrannicTools::Menus::Animations

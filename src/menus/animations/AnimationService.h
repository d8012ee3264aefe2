#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

class AnimationInstance;
class AnimationSequence;
class AnimationSettings;

// Plays animation assets on rectangles, at most one per rectangle: playing a second one on an element makes
// the first jump to its end pose (without its callback) and the second start from there. Also the owner of
// the timed routines of the feedback layer and the tutorial hand. Created on first use as "[Animation
// Service]", under the menu manager when there is one.
class AnimationService : public engine::Component {
  public:
    using Callback = std::function<void()>;
    using SettingsPtr = std::shared_ptr<const AnimationSettings>;

    static constexpr const char* INSTANCE_NAME = "[Animation Service]";
    static constexpr int VISIBLE = 1;
    static constexpr int INVISIBLE = 0;

    // The running fade of one alpha group.
    struct CanvasGroupInfo {
        engine::Ref<engine::CanvasGroup> CanvasGroup;
        engine::RoutineHandle Coroutine;
    };

    // Created when missing (null only without a running engine).
    static AnimationService* Instance();

    // Nothing (with a warning) for a missing rectangle or asset. A delay of 0 keeps the asset's own delay.
    static std::shared_ptr<AnimationInstance> Play(engine::RectTransform* rt, SettingsPtr settings,
                                                   Callback endCallBack = {});
    static std::shared_ptr<AnimationInstance> Play(engine::RectTransform* rt, SettingsPtr settings,
                                                   float delay, Callback endCallBack);
    // The assets one after another on the same rectangle.
    static std::shared_ptr<AnimationSequence> Play(engine::RectTransform* rt,
                                                   std::vector<SettingsPtr> settings);
    static std::shared_ptr<AnimationSequence> Play(engine::RectTransform* rt,
                                                   std::vector<SettingsPtr> settings, Callback endCallBack);
    static std::shared_ptr<AnimationSequence> Play(engine::RectTransform* rt,
                                                   std::vector<SettingsPtr> settings,
                                                   std::vector<Callback> endCallBacks);

    // Ends the rectangle's animation at its end pose (no callback).
    static void Stop(engine::RectTransform* rt);
    static void Stop(const std::shared_ptr<AnimationInstance>& instance);
    static void StopAllAnimations();
    static bool IsAnimated(engine::RectTransform* rt);
    static std::shared_ptr<AnimationInstance> CurrentAnimation(engine::RectTransform* rt);
    static std::vector<std::shared_ptr<AnimationInstance>> InstancesPlayingSetting(
        const SettingsPtr& settings);

    // Any routine, owned by the service.
    static engine::RoutineHandle Play(engine::Routine routine);
    static void Stop(engine::RoutineHandle handle);
    // action after delay seconds of game time.
    static engine::RoutineHandle ActionIn(Callback action, float delay);

    // Alpha 0 to 1 (or 1 to 0) over duration seconds of game time; one fade per group at a time.
    void FadeIn(engine::CanvasGroup* canvasGroup, float duration, Callback onEnd = {});
    void FadeOut(engine::CanvasGroup* canvasGroup, float duration, Callback onEnd = {});

    void OnDestroy() override;

  private:
    static AnimationService* Existing();
    void FadeGroup(engine::CanvasGroup* canvasGroup, float duration, float from, float to, Callback onEnd);
    static void Forget(const engine::RectTransform* rt, const AnimationInstance* instance);

    static inline engine::Ref<AnimationService> _instance;
    static inline std::unordered_map<const engine::RectTransform*, std::shared_ptr<AnimationInstance>>
        _animationInstances;
    std::unordered_map<const engine::CanvasGroup*, CanvasGroupInfo> _playingCanvasGroups;
};

}  // namespace BrannicTools::Menus::Animations

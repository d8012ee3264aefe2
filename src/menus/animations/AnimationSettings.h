#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class JsonObjectReader;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

class AnimationInstance;
class AnimationModule;
class AnimationService;

// An authored UI animation: how long it lasts, its delay, the curve that shapes its progress, whether it
// plays once, loops or ping-pongs, and the modules it drives. Assets live in "data/animations/<name>.json"
// (see AnimationSettingsReader) or are built in code; they are shared (std::shared_ptr) and read-only while
// playing.
class AnimationSettings : public std::enable_shared_from_this<AnimationSettings> {
  public:
    using Callback = std::function<void()>;

    enum class AnimationPlayBackType { PlayOnce = 0, Loop = 1, PingPong = 2 };
    enum class AnimationDirection { In = 0, Out = 1 };

    float _duration = 1.f;
    float _delay = 0.f;
    engine::AnimationCurve _curve = engine::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    AnimationPlayBackType _playBackType = AnimationPlayBackType::PlayOnce;
    // False: the start pose shows during the delay; true: the element keeps its look until the delay is over.
    bool _delayBeforeFirstIteration = false;
    // True: the unscaled clock; false: game time.
    bool _unscaledDeltaTime = true;
    std::vector<std::shared_ptr<const AnimationModule>> _modules;

    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    AnimationPlayBackType PlayBackType() const { return _playBackType; }
    bool DelayBeforeFirstIteration() const { return _delayBeforeFirstIteration; }

    // Plays this asset on rt through the AnimationService (the asset must be held by a std::shared_ptr).
    std::shared_ptr<AnimationInstance> Play(engine::RectTransform* rt, Callback onEnd = {}) const;
    std::shared_ptr<AnimationInstance> Play(engine::RectTransform* rt, float overrideDelay,
                                            Callback onEnd) const;

    // A new playback of this asset on rt, its initial state captured and every module's targets stored.
    std::shared_ptr<AnimationInstance> InstanceFromSettings(AnimationService* caster,
                                                            engine::RectTransform* rt) const;
    // Every module's pose for a ratio, in list order.
    void UpdateCallback(AnimationInstance& instance, float ratio) const;
    void RestoreToInitialState(AnimationInstance& instance) const;
    float ValueFromCurve(float ratio) const;
    void AddModule(std::shared_ptr<const AnimationModule> module);

    // The playback routine of one iteration: the start pose and delay, one pose per frame, the end pose, then
    // endCallBack. Ends without callback when the rectangle or the service goes away.
    engine::Routine AnimationDefinition(std::shared_ptr<AnimationInstance> instance, float delay,
                                        Callback endCallBack) const;

    // From "data/animations/<name>.json"; nothing, logged, when missing or malformed.
    static std::shared_ptr<AnimationSettings> Load(std::string_view name);

  private:
    float FrameDelta() const;
};

}  // namespace BrannicTools::Menus::Animations

#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "menus/animations/AnimationInitialState.h"

namespace engine {
class RectTransform;
}

namespace BrannicTools::Menus::Animations {

class AnimationService;
class AnimationSettings;

// One playback of one asset on one rectangle, run as a routine of the AnimationService. Looping and
// ping-pong playbacks restart themselves at the end of every iteration; the caller's callback runs only after
// the first. Ping-pong flips direction on every play, so its first iteration runs from the end pose back.
class AnimationInstance : public std::enable_shared_from_this<AnimationInstance> {
  public:
    using Callback = std::function<void()>;
    using AnimationInitialState = Animations::AnimationInitialState;

    AnimationInstance(std::shared_ptr<const AnimationSettings> settings, AnimationService* caster,
                      engine::RectTransform* rt);

    // Raised when the playback is stopped (not when it ends by itself).
    engine::Event<> Stopped;

    const std::shared_ptr<const AnimationSettings>& Settings() const { return _settings; }
    engine::RectTransform* Rt() const { return _rt.get(); }
    AnimationInitialState& InitialState() { return _initialState; }
    AnimationService* Caster() const { return _caster.get(); }
    bool Reversed() const { return _reversed; }
    engine::RoutineHandle Handle() const { return _routine; }
    operator engine::RoutineHandle() const { return _routine; }
    bool IsPlaying() const;

    void Play(Callback endCallBack) { Play(0.f, std::move(endCallBack)); }
    // A delay of 0 or less keeps the asset's own delay.
    void Play(float delay, Callback endCallBack);
    // Jumps to the end pose (or back to the initial state) without running the caller's callback.
    void Stop(bool restoreInitialState);

  private:
    engine::Ref<engine::RectTransform> _rt;
    std::shared_ptr<const AnimationSettings> _settings;
    AnimationInitialState _initialState;
    engine::Ref<AnimationService> _caster;
    engine::RoutineHandle _routine;
    bool _reversed = false;
};

}  // namespace BrannicTools::Menus::Animations

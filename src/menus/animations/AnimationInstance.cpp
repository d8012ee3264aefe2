/*
 * Runs one playback by starting the asset's routine on the caster and giving it an end callback
 * that either finishes or plays again. The initial state is captured at construction, so later
 * plays of the same instance still refer to that first pose.
 */
#include "menus/animations/AnimationInstance.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AnimationSettings.h"

namespace BrannicTools::Menus::Animations {

AnimationInstance::AnimationInstance(std::shared_ptr<const AnimationSettings> settings,
                                     AnimationService* caster, engine::RectTransform* rt)
    : _rt(rt), _settings(std::move(settings)), _caster(caster) {
    if (rt) _initialState = AnimationInitialState(*rt);
}

bool AnimationInstance::IsPlaying() const {
    const AnimationService* caster = _caster.get();
    return caster && _routine && caster->engine().routines().isRunning(_routine);
}

void AnimationInstance::Play(float delay, Callback endCallBack) {
    // The chain holds the instance weakly, so the callback alone does not keep it alive; if it has
    // gone, the caller's callback still runs.
    const std::weak_ptr<AnimationInstance> weak = weak_from_this();
    Callback chain;
    switch (_settings->PlayBackType()) {
        case AnimationSettings::AnimationPlayBackType::PlayOnce:
            chain = [weak, endCallBack = std::move(endCallBack)] {
                // Cleared before the caller's callback, so that a Play made inside it keeps its
                // new handle.
                if (auto self = weak.lock()) self->_routine = {};
                if (endCallBack) endCallBack();
            };
            break;
        case AnimationSettings::AnimationPlayBackType::PingPong:
            _reversed = !_reversed;
            [[fallthrough]];
        case AnimationSettings::AnimationPlayBackType::Loop:
            // The next iteration starts before the caller hears of the first, and carries no callback of its
            // own.
            chain = [weak, endCallBack = std::move(endCallBack)] {
                if (auto self = weak.lock()) self->Play(0.f, {});
                if (endCallBack) endCallBack();
            };
            break;
    }
    AnimationService* caster = _caster.get();
    if (!caster) return;
    caster->stopRoutine(_routine);
    _routine = {};
    // Repeats pass 0 and so use the asset's delay: Play(0.5) on an asset with a delay of 0.2
    // starts its first iteration with 0.5 and later ones with 0.2.
    const float effectiveDelay = delay > 0.f ? delay : _settings->Delay();
    const engine::RoutineHandle started = caster->startRoutine(
        _settings->AnimationDefinition(shared_from_this(), effectiveDelay, std::move(chain)));
    // An iteration that ended in its first step has already forgotten (or replaced) its routine.
    if (caster->engine().routines().isRunning(started)) _routine = started;
}

// Stopped is raised even if nothing was running or the rectangle has gone; only the pose change
// needs the rectangle.
void AnimationInstance::Stop(bool restoreInitialState) {
    if (AnimationService* caster = _caster.get()) caster->stopRoutine(_routine);
    _routine = {};
    if (_rt) {
        if (restoreInitialState)
            _settings->RestoreToInitialState(*this);
        else
            _settings->UpdateCallback(*this, _settings->ValueFromCurve(1.f));
    }
    Stopped.invoke();
}

}  // namespace BrannicTools::Menus::Animations

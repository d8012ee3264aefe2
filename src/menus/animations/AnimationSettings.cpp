/*
 * Builds playbacks of an asset and poses them: elapsed time becomes a ratio, the curve shapes it,
 * and each module applies the result to the instance's rectangle. Playing goes through the
 * animation service, which calls back into InstanceFromSettings for the new instance.
 */
#include "menus/animations/AnimationSettings.h"

#include "engine/core/Engine.h"
#include "menus/animations/AnimationInstance.h"
#include "menus/animations/AnimationModule.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AnimationSettingsReader.h"

namespace BrannicTools::Menus::Animations {

std::shared_ptr<AnimationInstance> AnimationSettings::Play(engine::RectTransform* rt, Callback onEnd) const {
    // shared_from_this throws std::bad_weak_ptr when no std::shared_ptr owns the asset.
    return AnimationService::Play(rt, shared_from_this(), std::move(onEnd));
}

std::shared_ptr<AnimationInstance> AnimationSettings::Play(engine::RectTransform* rt, float overrideDelay,
                                                           Callback onEnd) const {
    return AnimationService::Play(rt, shared_from_this(), overrideDelay, std::move(onEnd));
}

std::shared_ptr<AnimationInstance> AnimationSettings::InstanceFromSettings(AnimationService* caster,
                                                                           engine::RectTransform* rt) const {
    auto instance = std::make_shared<AnimationInstance>(shared_from_this(), caster, rt);
    for (const auto& module : _modules)
        if (module) module->AddToInstance(*instance);
    return instance;
}

void AnimationSettings::UpdateCallback(AnimationInstance& instance, float ratio) const {
    for (const auto& module : _modules)
        if (module) module->UpdateCallback(instance, ratio);
}

void AnimationSettings::RestoreToInitialState(AnimationInstance& instance) const {
    for (const auto& module : _modules)
        if (module) module->RestoreToInitialState(instance);
}

float AnimationSettings::ValueFromCurve(float ratio) const {
    // Without a curve progress is linear: 0.3 stays 0.3.
    return _curve.empty() ? ratio : _curve.evaluate(ratio);
}

void AnimationSettings::AddModule(std::shared_ptr<const AnimationModule> module) {
    _modules.push_back(std::move(module));
}

float AnimationSettings::FrameDelta() const {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return 0.f;
    return _unscaledDeltaTime ? engine->time().unscaledDeltaTime() : engine->time().deltaTime();
}

// The instance is taken by value so the coroutine frame keeps it alive across the waits. The asset
// is reached through this, so something else must keep it alive meanwhile.
engine::Routine AnimationSettings::AnimationDefinition(std::shared_ptr<AnimationInstance> instance,
                                                       float delay, Callback endCallBack) const {
    if (!instance->Rt() || !instance->Caster()) co_return;
    if (delay > 0.f) {
        if (!_delayBeforeFirstIteration) UpdateCallback(*instance, ValueFromCurve(0.f));
        // Waits on the same clock that FrameDelta reads, so the delay and the motion agree when
        // game time is scaled.
        if (_unscaledDeltaTime)
            co_await engine::WaitRealSeconds{delay};
        else
            co_await engine::WaitSeconds{delay};
    }
    // Read once, after the delay, so the direction stays fixed for the whole iteration.
    const bool reversed = instance->Reversed();
    float timer = 0.f;
    while (timer < _duration && instance->Rt()) {
        // The loop condition rules out a duration of 0 here. With a duration of 2 and timer at
        // 0.5, a is 0.25, and a reversed iteration gives the curve 0.75.
        const float a = timer / _duration;
        UpdateCallback(*instance, ValueFromCurve(reversed ? 1.f - a : a));
        timer += FrameDelta();
        co_await engine::NextFrame{};
    }
    if (!instance->Rt()) co_return;
    // A repeating asset of no length would restart inside its own end forever: it repeats once per frame.
    if (_duration <= 0.f && _playBackType != AnimationPlayBackType::PlayOnce) co_await engine::NextFrame{};
    // The loop stops before reaching the full duration, so the exact end pose is applied here,
    // ahead of the callback.
    UpdateCallback(*instance, ValueFromCurve(reversed ? 0.f : 1.f));
    if (endCallBack) endCallBack();
}

std::shared_ptr<AnimationSettings> AnimationSettings::Load(std::string_view name) {
    return AnimationSettingsReader::Load(name);
}

}  // namespace BrannicTools::Menus::Animations

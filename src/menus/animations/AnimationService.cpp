/*
 * Keeps at most one asset playback per rectangle in a static map, and runs delayed actions, fades
 * and other routines on a single service component. Starting a playback first stops the one
 * already on the rectangle, then registers the new instance and lets it run. Lists of assets go to
 * AnimationSequence, which comes back to the single-asset Play for each step. Fades are tracked
 * apart, per alpha group, in the service object. Callbacks and listeners may start new playbacks
 * from inside these calls, so the order of registering, erasing and stopping matters.
 */
#include "menus/animations/AnimationService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuManager.h"
#include "menus/animations/AnimationInstance.h"
#include "menus/animations/AnimationSequence.h"
#include "menus/animations/AnimationSettings.h"

namespace BrannicTools::Menus::Animations {

namespace {

// The action is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle by then.
engine::Routine actionAfter(float delay, std::function<void()> action) {
    co_await engine::WaitSeconds{delay};
    action();
}

// The group may disappear during a wait, so it is tested before each use. The fade still runs its
// full time without it, and onEnd is called.
engine::Routine fade(engine::Ref<engine::CanvasGroup> group, float duration, float from, float to,
                     std::function<void()> onEnd) {
    engine::Engine& engine = engine::Engine::current();
    const double start = engine.time().time();
    if (group) group->setAlpha(from);
    while (true) {
        const double elapsed = engine.time().time() - start;
        // Leaving before the division below keeps a duration of 0 from dividing by zero.
        // Otherwise, fading 1 to 0 over 2 seconds, 0.5 seconds in gives 1 + 0.25 * (0 - 1) = 0.75.
        if (elapsed >= duration) break;
        if (group)
            group->setAlpha(from +
                            std::clamp(static_cast<float>(elapsed / duration), 0.f, 1.f) * (to - from));
        co_await engine::NextFrame{};
    }
    // The loop ends on the first frame at or past the duration without setting a pose for it, so
    // the exact final alpha is set here.
    if (group) group->setAlpha(to);
    if (onEnd) onEnd();
}

}  // namespace

AnimationService* AnimationService::Existing() {
    AnimationService* service = _instance.get();
    engine::Engine* engine = engine::Engine::currentOrNull();
    // One left over from an earlier engine (tests run several) is not this engine's.
    if (!service || !engine || &service->engine() != engine || service->object().isDestroyed())
        return nullptr;
    return service;
}

// A stale service needs no cleanup here: Existing() rejects it and the new one takes its place in
// _instance.
AnimationService* AnimationService::Instance() {
    if (AnimationService* service = Existing()) return service;
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return nullptr;
    MenuManager* manager = MenuManager::Instance();
    engine::Object* object = engine->createObject(INSTANCE_NAME, manager ? &manager->object() : nullptr);
    object->transform().setLocalPosition(glm::vec3(0.f));
    AnimationService* service = object->addComponent<AnimationService>();
    _instance = service;
    return service;
}

std::shared_ptr<AnimationInstance> AnimationService::Play(engine::RectTransform* rt, SettingsPtr settings,
                                                          Callback endCallBack) {
    return Play(rt, std::move(settings), 0.f, std::move(endCallBack));
}

std::shared_ptr<AnimationInstance> AnimationService::Play(engine::RectTransform* rt, SettingsPtr settings,
                                                          float delay, Callback endCallBack) {
    if (!rt) {
        engine::Log::warning("Trying to animate a null RectTransform...");
        return nullptr;
    }
    if (!settings) {
        engine::Log::warning("Trying to play a null AnimationSetting...");
        return nullptr;
    }
    AnimationService* service = Instance();
    if (!service) return nullptr;

    // The instance is made after its end callback, which must only forget the rectangle's entry while it is
    // still this instance's.
    auto self = std::make_shared<std::weak_ptr<AnimationInstance>>();
    Callback end = std::move(endCallBack);
    // Only a play-once asset drops its entry when it ends; a looping or ping-pong one stays
    // registered, and its callback is passed on unwrapped.
    if (settings->PlayBackType() == AnimationSettings::AnimationPlayBackType::PlayOnce)
        end = [rt, self, caller = std::move(end)] {
            // The entry goes before the caller's callback runs, so a callback that plays again on
            // this rectangle does not find the finished instance and stop it. The weak pointer
            // keeps the callback from holding its own instance alive.
            if (auto instance = self->lock()) Forget(rt, instance.get());
            if (caller) caller();
        };

    // This must precede InstanceFromSettings: the previous playback jumps to its end pose first,
    // and the new instance captures that pose as its initial state. The local shared pointer keeps
    // the previous instance alive if a stop listener erases its entry.
    if (auto it = _animationInstances.find(rt); it != _animationInstances.end()) {
        std::shared_ptr<AnimationInstance> previous = it->second;
        previous->Stop(false);
        Forget(rt, previous.get());
    }

    std::shared_ptr<AnimationInstance> instance = settings->InstanceFromSettings(service, rt);
    *self = instance;
    // Registered before it plays, because an asset of no length can end inside Play. Its end
    // callback then finds the entry and erases it; registering afterwards would leave a finished
    // instance in the map.
    _animationInstances[rt] = instance;
    instance->Play(delay, std::move(end));
    // The instance owns its event, so the listener goes with it.
    instance->Stopped.add(engine::Lifetime(instance), [rt, self] {
        if (auto stopped = self->lock()) Forget(rt, stopped.get());
    });
    return instance;
}

// Erases only when the entry still belongs to the given instance, so a late end or stop of a
// replaced playback cannot remove its successor. The rectangle pointer is just a key here and is
// not dereferenced.
void AnimationService::Forget(const engine::RectTransform* rt, const AnimationInstance* instance) {
    auto it = _animationInstances.find(rt);
    if (it != _animationInstances.end() && it->second.get() == instance) _animationInstances.erase(it);
}

std::shared_ptr<AnimationSequence> AnimationService::Play(engine::RectTransform* rt,
                                                          std::vector<SettingsPtr> settings) {
    return Play(rt, std::move(settings), std::vector<Callback>{});
}

std::shared_ptr<AnimationSequence> AnimationService::Play(engine::RectTransform* rt,
                                                          std::vector<SettingsPtr> settings,
                                                          Callback endCallBack) {
    if (!rt) {
        engine::Log::warning("Trying to animate a null RectTransform...");
        return nullptr;
    }
    // Nothing plays in this case, so endCallBack is not called either.
    if (settings.empty()) {
        engine::Log::warning("Trying to play a null AnimationSetting sequence...");
        return nullptr;
    }
    return AnimationSequence::Create(rt, std::move(settings), std::move(endCallBack));
}

std::shared_ptr<AnimationSequence> AnimationService::Play(engine::RectTransform* rt,
                                                          std::vector<SettingsPtr> settings,
                                                          std::vector<Callback> endCallBacks) {
    if (!rt) {
        engine::Log::warning("Trying to animate a null RectTransform...");
        return nullptr;
    }
    if (settings.empty()) {
        engine::Log::warning("Trying to play a null AnimationSetting sequence...");
        return nullptr;
    }
    return AnimationSequence::Create(rt, std::move(settings), std::move(endCallBacks));
}

void AnimationService::Stop(engine::RectTransform* rt) {
    if (!rt) return;
    auto it = _animationInstances.find(rt);
    if (it == _animationInstances.end()) return;
    std::shared_ptr<AnimationInstance> instance = it->second;
    // Erased before stopping, since a stop listener may play again on the same rectangle; the new
    // entry must survive, and the iterator may not stay valid.
    _animationInstances.erase(it);
    instance->Stop(false);
}

void AnimationService::Stop(const std::shared_ptr<AnimationInstance>& instance) {
    if (instance) Stop(instance->Rt());
}

void AnimationService::StopAllAnimations() {
    // Stopping raises events whose listeners may play again: work on what is there now.
    auto animated = std::move(_animationInstances);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    _animationInstances.clear();
    for (auto& [rt, instance] : animated) instance->Stop(false);
}

bool AnimationService::IsAnimated(engine::RectTransform* rt) {
    return CurrentAnimation(rt) != nullptr;
}

std::shared_ptr<AnimationInstance> AnimationService::CurrentAnimation(engine::RectTransform* rt) {
    if (!rt) return nullptr;
    auto it = _animationInstances.find(rt);
    // A rectangle that reuses the memory of a destroyed one does not inherit its animation.
    if (it == _animationInstances.end() || it->second->Rt() != rt) return nullptr;
    return it->second;
}

// Assets are compared by pointer, not by content. The result holds its own shared pointers, so a
// caller can stop the instances while walking it even though that erases map entries.
std::vector<std::shared_ptr<AnimationInstance>> AnimationService::InstancesPlayingSetting(
    const SettingsPtr& settings) {
    std::vector<std::shared_ptr<AnimationInstance>> out;
    for (const auto& [rt, instance] : _animationInstances)
        if (instance->Settings() == settings && instance->Rt()) out.push_back(instance);
    return out;
}

engine::RoutineHandle AnimationService::Play(engine::Routine routine) {
    AnimationService* service = Instance();
    return service ? service->startRoutine(std::move(routine)) : engine::RoutineHandle{};
}

// Uses Existing() so that stopping a handle does not create a service.
void AnimationService::Stop(engine::RoutineHandle handle) {
    if (AnimationService* service = Existing()) service->stopRoutine(handle);
}

engine::RoutineHandle AnimationService::ActionIn(Callback action, float delay) {
    if (!action) return {};
    return Play(actionAfter(delay, std::move(action)));
}

void AnimationService::FadeIn(engine::CanvasGroup* canvasGroup, float duration, Callback onEnd) {
    FadeGroup(canvasGroup, duration, 0.f, 1.f, std::move(onEnd));
}

void AnimationService::FadeOut(engine::CanvasGroup* canvasGroup, float duration, Callback onEnd) {
    FadeGroup(canvasGroup, duration, 1.f, 0.f, std::move(onEnd));
}

// A new fade replaces the group's running one and starts from its fixed alpha, not the current
// one: fading out a group at 0.4 begins at 1. A null group returns without calling onEnd.
void AnimationService::FadeGroup(engine::CanvasGroup* canvasGroup, float duration, float from, float to,
                                 Callback onEnd) {
    if (!canvasGroup) return;
    if (auto it = _playingCanvasGroups.find(canvasGroup); it != _playingCanvasGroups.end()) {
        stopRoutine(it->second.Coroutine);
        _playingCanvasGroups.erase(it);
    }
    CanvasGroupInfo info{canvasGroup, {}};
    info.Coroutine = startRoutine(fade(canvasGroup, duration, from, to, std::move(onEnd)));
    // A fade of no length can finish inside startRoutine. Recording only a running one also
    // preserves the entry of a fade that its onEnd started on the same group.
    if (engine().routines().isRunning(info.Coroutine)) _playingCanvasGroups[canvasGroup] = info;
}

// The map is static and would outlast the service, so the current service clears it; one that has
// already been replaced leaves its successor's entries alone.
void AnimationService::OnDestroy() {
    // Every playback is a routine of this service and dies with it.
    if (_instance.get() == this) {
        _animationInstances.clear();
        _instance.reset();
    }
}

}  // namespace BrannicTools::Menus::Animations

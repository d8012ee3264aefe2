/*
 * Plays a blend by handing its settings to the camera brain and swapping the priorities of two
 * cameras, then waits out the duration in a routine on the manager. The callback runs when the
 * wait ends, at once when there is nothing to wait for, or from Kill on request. UpdateDuration
 * instead acts directly on the blend the brain is running.
 */
#include "camera/Transition.h"

#include "camera/CameraManager.h"
#include "camera/ManagedCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"

namespace BrannicTools::CameraManager {

std::shared_ptr<Transition> Transition::Create(float duration, Style style) {
    auto t = std::make_shared<Transition>();
    t->duration = duration;
    t->style = style;
    return t;
}

std::shared_ptr<Transition> Transition::Create(float duration, const engine::AnimationCurve& curve) {
    auto t = Create(duration, Style::Custom);
    t->curve = curve;
    return t;
}

void Transition::Play(ManagedCamera* out, ManagedCamera* in, std::function<void()> callback) {
    _managedCameraOut = out;
    _managedCameraIn = in;
    _callback = std::move(callback);
    _progression = 0.f;
    auto* manager = CameraManager::Instance();
    // The settings go in before the priorities change, so the brain already has them when it sees
    // the new order.
    if (manager && manager->Brain()) {
        manager->Brain()->defaultBlend.duration = duration;
        manager->Brain()->defaultBlend.style = style;
        manager->Brain()->defaultBlend.curve = curve;
    }
    // The outgoing camera is handled first, so if both are the same camera it ends up active at
    // priority 1.
    if (out) {
        out->Deactivate();
        out->SetPriority(-1);
    }
    if (in) {
        in->Activate(false);
        in->SetPriority(1);
    }
    auto self = _self.lock();
    // The wait needs both cameras, a manager and a live _self to keep this object alive.
    // Otherwise, as for a first camera with no predecessor, the callback runs before Play returns.
    if (out && in && manager && self) {
        _routine = manager->startRoutine(EndOfBlend(self));
    } else {
        Finish();
    }
}

engine::Routine Transition::EndOfBlend(std::shared_ptr<Transition> keepAlive) {
    auto& time = engine::Engine::current().time();
    const double start = time.unscaledTime();
    // Unscaled time keeps the wait going while the game's time scale is 0. With a duration of 0.5,
    // progression is 0.4 after 0.2 seconds.
    while (time.unscaledTime() - start < duration) {
        _progression = duration > 0.f ? static_cast<float>((time.unscaledTime() - start) / duration) : 1.f;
        co_await engine::NextFrame{};
    }
    // Cleared before Finish because the callback may Play this transition again and store a new
    // routine.
    _routine = {};
    keepAlive->Finish();
}

void Transition::Finish() {
    _progression = 1.f;
    // Moved to a local first, so a callback that plays this transition again does not replace the
    // function being run.
    if (auto callback = std::move(_callback)) callback();
}

void Transition::Kill(bool callback) {
    if (_progression >= 1.f) return;
    // The routine is stopped before the callback runs, so the end of the wait cannot call it a
    // second time.
    if (auto* manager = CameraManager::Instance(); manager && _routine) manager->stopRoutine(_routine);
    _routine = {};
    if (callback) {
        if (auto cb = std::move(_callback)) cb();
    }
    _callback = {};
}

void Transition::UpdateDuration(float newDuration, UpdateDurationTypes type) {
    auto* manager = CameraManager::Instance();
    if (!manager || !manager->Brain() || !manager->Brain()->isBlending()) return;
    engine::CameraBrain* brain = manager->Brain();
    const float e = brain->blendElapsed(), d = brain->blendDuration();
    const float remaining = d - e;
    // Shorter and Longer compare the whole new duration with the time left, not with the old
    // duration.
    const bool apply = type == UpdateDurationTypes::Both ||
                       (type == UpdateDurationTypes::Shorter && newDuration <= remaining) ||
                       (type == UpdateDurationTypes::Longer && newDuration >= remaining);
    if (!apply || d <= 0.f) return;
    // Keeps the fraction done: 0.5 of 2 seconds with a new duration of 1 becomes 0.25 of 1, which
    // leaves 0.75 seconds.
    brain->setBlendTiming(e / d * newDuration, newDuration);
}

}  // namespace BrannicTools::CameraManager

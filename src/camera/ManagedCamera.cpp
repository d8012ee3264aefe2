/*
 * Ties a virtual camera's object to the camera manager. The first enable with a manager present
 * stores the key, registers the camera and parks it at priority -1; Transition calls then go to
 * the manager, and a playing Transition comes back through Activate, Deactivate and SetPriority.
 * Without a manager those Transition calls do nothing and drop their callback uncalled.
 */
#include "camera/ManagedCamera.h"

#include "camera/CameraManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace BrannicTools::CameraManager {

engine::VirtualCamera* ManagedCamera::VirtualCamera() {
    // Looks the component up on first use and keeps it; while none is found, each call searches
    // again.
    if (!_virtualCamera) Reset();
    return _virtualCamera;
}

void ManagedCamera::Reset() {
    _virtualCamera = getComponent<engine::VirtualCamera>();
}

void ManagedCamera::SetPriority(int priority) {
    if (auto* v = VirtualCamera()) v->priority = priority;
}

void ManagedCamera::OnEnable() {
    // Switching the object off and on must not register it twice. With no manager yet, the flag
    // stays false, so a later enable can still register.
    if (_registered) return;
    auto* manager = CameraManager::Instance();
    if (!manager) return;
    _registered = true;
    _key = CameraManager::KeyOf(object().scene() ? object().scene()->name() : "", object().name());
    manager->AddManagedCamera(this);
    // _activate starts out true, so Activate needs its awake flag to run OnActivate here, while
    // Deactivate takes effect without one.
    if (stayActivate)
        Activate(true);
    else
        Deactivate();
    SetPriority(-1);
    // Comes last because the transition raises the priority to 1, which the -1 above would
    // otherwise overwrite.
    if (setCurrentAtAwake) Transition();
}

void ManagedCamera::OnDestroy() {
    if (auto* manager = CameraManager::Instance(); manager && _registered) manager->RemoveManagedCamera(this);
}

void ManagedCamera::Activate(bool awake) {
    if (awake || !_activate) {
        OnActivate();
        object().setActive(true);
    }
    _activate = true;
}

void ManagedCamera::Deactivate() {
    if (_activate) {
        OnDeactivate();
        // With stayActivate the object stays on, yet OnDeactivate has run and IsActivated() turns
        // false: the flag follows the camera's role, not the object's state.
        if (!stayActivate) object().setActive(false);
    }
    _activate = false;
}

void ManagedCamera::Transition(std::function<void()> callback) {
    auto* manager = CameraManager::Instance();
    if (!manager) return;
    manager->Transition(this, defaultTransition ? defaultTransition : manager->DefaultTransition(),
                        std::move(callback));
}

void ManagedCamera::Transition(const std::shared_ptr<TransitionAsset>& transition,
                               std::function<void()> callback) {
    if (auto* manager = CameraManager::Instance()) manager->Transition(this, transition, std::move(callback));
}

void ManagedCamera::Transition(float duration, std::function<void()> callback) {
    if (auto* manager = CameraManager::Instance()) manager->Transition(this, duration, std::move(callback));
}

void ManagedCamera::Transition(float duration, TransitionAsset::Style style, std::function<void()> callback) {
    if (auto* manager = CameraManager::Instance())
        manager->Transition(this, duration, style, std::move(callback));
}

void ManagedCamera::Transition(float duration, const engine::AnimationCurve& curve,
                               std::function<void()> callback) {
    if (auto* manager = CameraManager::Instance())
        manager->Transition(this, duration, curve, std::move(callback));
}

void ManagedCamera::TransitionBySpeed(float speed, std::function<void()> callback, float maxDuration) {
    if (auto* manager = CameraManager::Instance())
        manager->TransitionBySpeed(this, speed, std::move(callback), maxDuration);
}

}  // namespace BrannicTools::CameraManager

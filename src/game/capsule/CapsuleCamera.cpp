/*
 * Keeps track of the one live capsule camera and switches its view on and off.
 */
#include "game/capsule/CapsuleCamera.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Game {

CapsuleCamera* CapsuleCamera::Instance() {
    CapsuleCamera* instance = _instance.get();
    // The reference may still hold an object already marked destroyed.
    return instance && !instance->object().isDestroyed() ? instance : nullptr;
}

engine::Camera* CapsuleCamera::Camera() const {
    return getComponent<engine::Camera>();
}

void CapsuleCamera::SetViewShown(bool shown) {
    if (CapsuleCamera* capsule = Instance())
        if (engine::Camera* camera = capsule->Camera()) camera->setEnabled(shown);
}

void CapsuleCamera::OnEnable() {
    if (!Instance()) _instance = this;
}

void CapsuleCamera::OnDestroy() {
    // An old camera destroyed late must not clear the entry of its successor.
    if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Game

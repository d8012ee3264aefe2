/*
 * Switches a camera between base and overlay, orders it by depth and tracks the current instance.
 * The engine camera on the same object does the drawing: its clear flags set what it wipes, its
 * depth when it draws.
 */
#include "menus/ScreenSpaceCamera.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace BrannicTools::Menus {

engine::Camera* ScreenSpaceCamera::Camera() {
    if (!_camera) _camera = getComponent<engine::Camera>();
    return _camera.get();
}

void ScreenSpaceCamera::SetOverlay() {
    _renderType = RenderType::Overlay;
    if (engine::Camera* camera = Camera()) camera->setClearFlags(engine::CameraClearFlags::DepthOnly);
}

void ScreenSpaceCamera::SetBase() {
    _renderType = RenderType::Base;
    _stackedOn.reset();
    if (engine::Camera* camera = Camera()) camera->setClearFlags(engine::CameraClearFlags::SolidColor);
}

// The depth is read once: a base at depth 2 puts this camera at 2.5, and a later change to the
// base's depth needs another call.
void ScreenSpaceCamera::StackOn(engine::Camera& base) {
    _stackedOn = &base;
    // Cameras draw by depth: just above the base keeps it after the base and before cameras drawn later.
    if (engine::Camera* camera = Camera()) camera->setDepth(base.depth() + 0.5f);
}

bool ScreenSpaceCamera::IsBaseCamera(const engine::Camera& camera) {
    const auto* overlay = camera.object().getComponent<ScreenSpaceCamera>();
    if (overlay && overlay->GetRenderType() == RenderType::Overlay) return false;
    return camera.clearFlags() == engine::CameraClearFlags::SolidColor;
}

void ScreenSpaceCamera::Awake() {
    ScreenSpaceCamera* previous = _instance.get();
    if (previous && previous != this) previous->object().destroy();
    _instance = this;
    Camera();
    if (!object().parent()) object().dontDestroyOnLoad();
}

void ScreenSpaceCamera::OnDestroy() {
    // A replaced camera may be destroyed after the newer one has taken _instance, and must not
    // clear it then.
    if (_instance.get() == this) _instance.reset();
}

}  // namespace BrannicTools::Menus

/*
 * Passes camera requests on to the CameraManager, which is looked up again on every call instead
 * of being kept.
 */
#include "screens/ScreenCamera.h"

#include "camera/CameraManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Game::UI {

using BrannicTools::CameraManager::CameraManager;

void ScreenCamera::MoveTo(const std::string& managedCamera, float seconds) {
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) return;
    auto* camera = cameras->GetManagedCamera(managedCamera);
    // A missing manager is accepted in silence, but an unknown view name is logged, and no
    // transition starts.
    if (!camera) {
        engine::Log::warning("[Screens] no camera view named " + managedCamera);
        return;
    }
    cameras->Transition(camera, seconds);
}

void ScreenCamera::SetOrthographic(bool orthographic) {
    if (CameraManager* cameras = CameraManager::Instance())
        if (engine::Camera* camera = cameras->Camera()) camera->setOrthographic(orthographic);
}

}  // namespace Game::UI

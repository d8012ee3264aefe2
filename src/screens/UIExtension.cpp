/*
 * Converts points between the world, the screen and a canvas. Going to a canvas object, a world
 * point is projected to the screen by the given camera, then mapped into the canvas's local plane
 * and back out through its transform. Going by render mode, the screen point is either kept or
 * sent through the camera manager's camera. The functions hold no state, and both world versions
 * reduce their input to a screen point and hand it to their screen counterpart.
 */
#include "screens/UIExtension.h"

#include "camera/CameraManager.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

glm::vec3 UIExtension::WorldToUiSpace(const engine::Camera& camera, const engine::Canvas& canvas,
                                      const glm::vec3& worldPosition) {
    const glm::vec3 screen = camera.worldToScreenPoint(worldPosition);
    return ViewPortToUiSpace(canvas, glm::vec2(screen));
}

// Takes pixels despite its name. The local point starts at zero, so a canvas without a
// RectTransform gives the position of its own origin.
glm::vec3 UIExtension::ViewPortToUiSpace(const engine::Canvas& canvas, const glm::vec2& screenPosition) {
    const engine::Object& canvasObject = canvas.object();
    const auto* rect = canvasObject.getComponent<engine::RectTransform>();
    glm::vec2 local(0.f);
    // A canvas turned edge-on has no point under the finger: its centre is the best answer left.
    if (rect) rect->screenPointToLocalPoint(screenPosition, local);
    return canvasObject.transform().transformPoint(glm::vec3(local, 0.f));
}

glm::vec3 UIExtension::ScreenToCanvasPos(engine::RenderMode renderMode, const glm::vec2& screenPosition,
                                         float depth) {
    const glm::vec3 point(screenPosition, depth);
    if (renderMode == engine::RenderMode::ScreenSpaceOverlay) return point;
    // Looked up on each call, so both a missing manager and a manager without a camera fall back
    // to the plain point.
    const auto* manager = BrannicTools::CameraManager::CameraManager::Instance();
    const engine::Camera* camera = manager ? manager->Camera() : nullptr;
    return camera ? camera->screenToWorldPoint(point) : point;
}

// The projected z is dropped and `depth` takes its place: a point seen at pixel (100, 200) with
// depth 5 becomes (100, 200, 5) on an overlay canvas. On other canvases `camera` only projects,
// and the manager's camera leads back to the world.
glm::vec3 UIExtension::WorldToScreenPos(engine::RenderMode renderMode, const engine::Camera& camera,
                                        const glm::vec3& worldPosition, float depth) {
    const glm::vec3 screen = camera.worldToScreenPoint(worldPosition);
    return ScreenToCanvasPos(renderMode, glm::vec2(screen), depth);
}

}  // namespace Game::UI

/*
 * Converts between world, viewport and screen points and builds the CameraView that holds the
 * projection maths. World points go through a view into viewport coordinates and then through
 * pixelRect to the screen; the way back runs in reverse. These conversions measure against the
 * engine's screen, and view with an explicit size measures against another target. Nothing is
 * cached: each conversion builds a new view, so a changed transform or setting counts at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// A camera needs a screen to project onto: one pixel at least, whatever the engine reports.
glm::ivec2 screenSize(Engine& engine) {
    const Screen& screen = engine.screen();
    return {std::max(screen.width, 1), std::max(screen.height, 1)};
}

}  // namespace

float Camera::aspect() const {
    const glm::ivec2 size = screenSize(engine());
    const float h = rect_.height * static_cast<float>(size.y);
    // A rectangle without height gets a ratio of 1 instead of a division by zero. On an 800x600
    // screen, a rectangle of width 0.5 and height 1 gives 400 / 600, about 0.67.
    return h > 0.f ? rect_.width * static_cast<float>(size.x) / h : 1.f;
}

Rect Camera::pixelRect() const {
    const glm::ivec2 size = screenSize(engine());
    return {rect_.x * static_cast<float>(size.x), rect_.y * static_cast<float>(size.y),
            rect_.width * static_cast<float>(size.x), rect_.height * static_cast<float>(size.y)};
}

CameraView Camera::view(int targetWidth, int targetHeight) const {
    CameraView v;
    targetWidth = std::max(targetWidth, 1);
    targetHeight = std::max(targetHeight, 1);
    // The camera's scale does not distort what it sees: only its position and rotation count.
    v.cameraToWorld =
        glm::translate(glm::mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    v.worldToCamera = glm::inverse(v.cameraToWorld);
    v.orthographic = orthographic_;
    v.orthographicSize = orthographicSize_;
    v.fieldOfView = fieldOfView_;
    v.nearClip = nearClip_;
    v.farClip = farClip_;
    v.targetWidth = targetWidth;
    v.targetHeight = targetHeight;
    // For example, the upper half (0, 0.5, 1, 0.5) of an 800x600 target gets y = (1 - 0.5 - 0.5) *
    // 600 = 0 and height 300.
    const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    // Viewport rectangles are bottom-left based; the target's pixel rows go down.
    v.pixelRect = {rect_.x * w, (1.f - rect_.y - rect_.height) * h, rect_.width * w, rect_.height * h};
    v.aspect = v.pixelRect.height > 0.f ? v.pixelRect.width / v.pixelRect.height : 1.f;
    v.cullingMask = cullingMask_;
    return v;
}

CameraView Camera::view() const {
    const glm::ivec2 size = screenSize(engine());
    return view(size.x, size.y);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    const CameraView v = view();
    return v.cameraToViewport(v.toCamera(world));
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
    const CameraView v = view();
    return v.toWorld(v.viewportToCamera(viewport));
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 vp = worldToViewportPoint(world);
    const Rect r = pixelRect();
    // With a rectangle starting at x = 400 and 400 wide, viewport x 0.5 lands on pixel 600. The z
    // passes through as the distance in front of the camera.
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const Rect r = pixelRect();
    // An empty rectangle has no size to divide by, so the camera's own position is the answer.
    if (r.empty()) return transform().position();
    return viewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

Ray Camera::screenPointToRay(const glm::vec3& screen) const {
    const glm::vec3 nearPoint = screenToWorldPoint({screen.x, screen.y, nearClip_});
    Ray ray;
    ray.origin = nearPoint;
    // Orthographic rays are parallel: each keeps its own origin but takes the camera's forward
    // direction.
    if (orthographic_) {
        ray.direction = glm::normalize(transform().rotation() * glm::vec3(0.f, 0.f, 1.f));
    } else {
        // Perspective rays fan out from the camera through the near point. If the two coincide, as
        // with a near distance of 0 or an empty rectangle, there is no direction to normalize and
        // forward is used.
        const glm::vec3 d = nearPoint - transform().position();
        const float len = glm::length(d);
        ray.direction =
            len > 0.f ? d / len : glm::normalize(transform().rotation() * glm::vec3(0.f, 0.f, 1.f));
    }
    return ray;
}

std::vector<Camera*> Camera::allCameras(const Engine& engine) {
    std::vector<Camera*> cameras = engine.findObjectsOfType<Camera>();
    // The sort must be stable so that cameras of equal depth keep the order in which the engine
    // listed them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Camera* Camera::main(const Engine& engine) {
    // The first match in the engine's order wins; depth plays no part.
    for (Camera* camera : engine.findObjectsOfType<Camera>())
        if (camera->object().compareTag(MAIN_CAMERA_TAG)) return camera;
    return nullptr;
}

Camera* Camera::main() {
    const Engine* engine = Engine::currentOrNull();
    return engine ? main(*engine) : nullptr;
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

// A camera's projection frozen for one frame and one render target: everything needed to turn world
// points into viewport and pixel positions and back. Camera space has x right, y up and z forward
// (the camera looks down its local +Z), so z is the distance in front of the camera.
// Viewport coordinates are normalized to the camera's rectangle with the origin at the bottom left;
// pixel coordinates are on the render target with the origin at the top left, as drawing wants them.
struct CameraView {
    glm::mat4 worldToCamera{1.f};
    glm::mat4 cameraToWorld{1.f};
    bool orthographic = false;
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    float aspect = 1.f;
    // The camera's rectangle on the target in pixels, origin top left.
    Rect pixelRect{0, 0, 1, 1};
    int targetWidth = 1;
    int targetHeight = 1;
    std::uint32_t cullingMask = 0xffffffffu;

    glm::vec3 toCamera(const glm::vec3& world) const {
        return glm::vec3(worldToCamera * glm::vec4(world, 1.f));
    }
    glm::vec3 toWorld(const glm::vec3& camera) const {
        return glm::vec3(cameraToWorld * glm::vec4(camera, 1.f));
    }
    glm::vec3 position() const { return glm::vec3(cameraToWorld[3]); }
    glm::vec3 forward() const { return glm::normalize(glm::vec3(cameraToWorld[2])); }
    glm::vec3 right() const { return glm::normalize(glm::vec3(cameraToWorld[0])); }
    glm::vec3 up() const { return glm::normalize(glm::vec3(cameraToWorld[1])); }

    // Camera space → viewport (x, y in [0, 1] inside the view) with z kept as the distance.
    glm::vec3 cameraToViewport(const glm::vec3& camera) const;
    // Viewport point with z = distance in front of the camera → camera space.
    glm::vec3 viewportToCamera(const glm::vec3& viewport) const;
    // Viewport → target pixels, origin top left.
    glm::vec2 viewportToPixel(const glm::vec2& viewport) const;
    glm::vec2 pixelToViewport(const glm::vec2& pixel) const;
    // Camera space straight to target pixels (for drawing); z must be in front in perspective.
    glm::vec2 cameraToPixel(const glm::vec3& camera) const {
        return viewportToPixel(glm::vec2(cameraToViewport(camera)));
    }
    // How many target pixels one world unit spans at the given distance.
    float pixelsPerUnit(float distance) const;
};

}  // namespace engine

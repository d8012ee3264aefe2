/*
 * Maps points between camera space, the normalized viewport and target pixels. Both camera-space
 * conversions scale by the view's half height at the point's distance, and the pixel conversions
 * flip y between bottom-left and top-left origins.
 */
#include "engine/render/CameraView.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kMinDepth = 1e-6f;

float halfHeightAt(const CameraView& v, float distance) {
    if (v.orthographic) return v.orthographicSize;
    // A 60 degree field of view at distance 10 gives tan(30°) * 10, about 5.77 units.
    return std::tan(glm::radians(v.fieldOfView) * 0.5f) * distance;
}

}  // namespace

glm::vec3 CameraView::cameraToViewport(const glm::vec3& c) const {
    float depth = c.z;
    // Keeps the perspective divide finite at the camera's plane. The sign survives, so points
    // behind the camera come out mirrored about the centre.
    if (!orthographic && std::abs(depth) < kMinDepth) depth = depth < 0.f ? -kMinDepth : kMinDepth;
    const float halfH = halfHeightAt(*this, depth);
    const float halfW = halfH * aspect;
    if (halfH == 0.f || halfW == 0.f) return {0.5f, 0.5f, c.z};
    return {c.x / halfW * 0.5f + 0.5f, c.y / halfH * 0.5f + 0.5f, c.z};
}

glm::vec3 CameraView::viewportToCamera(const glm::vec3& v) const {
    const float halfH = halfHeightAt(*this, v.z);
    const float halfW = halfH * aspect;
    return {(v.x - 0.5f) * 2.f * halfW, (v.y - 0.5f) * 2.f * halfH, v.z};
}

glm::vec2 CameraView::viewportToPixel(const glm::vec2& v) const {
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + (1.f - v.y) * pixelRect.height};
}

glm::vec2 CameraView::pixelToViewport(const glm::vec2& p) const {
    if (pixelRect.empty()) return {0.5f, 0.5f};
    return {(p.x - pixelRect.x) / pixelRect.width, 1.f - (p.y - pixelRect.y) / pixelRect.height};
}

float CameraView::pixelsPerUnit(float distance) const {
    // Distances nearer than the near plane count as the near plane, which bounds the perspective
    // scale. Orthographic size 5 on 600 pixels gives 600 / 10 = 60.
    const float halfH = halfHeightAt(*this, std::max(distance, nearClip));
    return halfH > 0.f ? pixelRect.height / (2.f * halfH) : 0.f;
}

}  // namespace engine

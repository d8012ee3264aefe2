#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

class Engine;
class RenderTexture;

// What a camera does to its rectangle before drawing. There is no depth buffer (drawables are sorted
// instead), so DepthOnly and Nothing both draw over what earlier cameras left: the way to stack a
// camera over another.
enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// A view into the world. The camera looks down its local +Z, so the game's world (the XY plane) is
// seen from negative z with x to the right and y up. Orthographic cameras show orthographicSize world
// units above and below the centre; perspective ones a vertical field of view. Cameras draw in order of
// depth, each into its normalized viewport rectangle (origin bottom left), showing the layers in its
// culling mask.
//
// Screen points are pixels on the screen with the origin at the bottom left; their z is the distance
// in front of the camera. The screen is the engine's (kept up to date by the render system).
class Camera : public Cloneable<Camera> {
  public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClip_; }
    void setNearClipPlane(float distance) { nearClip_ = distance; }
    float farClipPlane() const { return farClip_; }
    void setFarClipPlane(float distance) { farClip_ = distance; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Normalized viewport: (0, 0, 1, 1) is the whole screen, origin bottom left.
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    // A camera with a target texture draws into it (its viewport and aspect are the texture's) before the
    // screen is drawn, and not onto the screen. Null: the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // Width over height of the camera's rectangle on the screen.
    float aspect() const;
    // The camera's rectangle in screen pixels, origin bottom left.
    Rect pixelRect() const;

    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
    // The ray from the near plane through a screen point (z ignored).
    Ray screenPointToRay(const glm::vec3& screen) const;

    // The projection for a target of the given size (the screen's size when not given).
    CameraView view(int targetWidth, int targetHeight) const;
    CameraView view() const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    static Camera* main(const Engine& engine);
    // Enabled cameras on active objects, in drawing order (depth, then creation order).
    static std::vector<Camera*> allCameras(const Engine& engine);

  private:
    bool orthographic_ = false;
    float orthographicSize_ = 5.f;
    float fieldOfView_ = 60.f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.f;
    float depth_ = 0.f;
    std::uint32_t cullingMask_ = 0xffffffffu;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.11f, 0.12f, 0.18f, 1.f};
    Rect rect_{0.f, 0.f, 1.f, 1.f};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine

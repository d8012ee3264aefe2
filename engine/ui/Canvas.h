#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

namespace engine {

class Engine;

// How a canvas reaches the screen. A camera canvas covers its camera's rectangle and is placed in the world
// in front of it (so its elements have world positions the camera sees); a world canvas is a flat panel in
// the world seen through its camera (or the main one), drawn with the camera's projection flattened at the
// panel (exact for orthographic cameras).
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI elements. Canvases draw after the game's cameras, camera canvases below overlay
// ones, then by sorting order, then in the order they were enabled; a canvas nested in another draws inline
// with its parent unless it overrides sorting. The scale factor maps canvas units to pixels (a CanvasScaler
// on the same object sets it from the screen size).
class Canvas : public Cloneable<Canvas> {
  public:
    static constexpr float DEFAULT_PLANE_DISTANCE = 100.f;

    RenderMode renderMode() const;
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a camera or world canvas (null: a camera canvas then draws as an overlay, a world canvas
    // through the main camera).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance) { planeDistance_ = distance; }

    int sortingOrder() const;
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool override) { overrideSorting_ = override; }
    // Draws on its own, in the canvas order (a root, or a nested canvas that overrides sorting).
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting_; }

    // Canvas units to pixels; nested canvases use their root's.
    float scaleFactor() const;
    // The factor used when no CanvasScaler drives it.
    void setScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    // The part of the screen the root covers, in pixels, origin bottom left.
    Rect pixelRect() const;
    // False for a camera canvas whose camera is switched off: nothing of it is drawn or hit.
    bool isVisible() const;
    // From the root canvas's space (canvas units, origin at its centre, y up) to screen pixels (origin bottom
    // left) and to render-target pixels (origin top left).
    glm::mat3 canvasToScreen() const;
    glm::mat3 canvasToTarget() const;

    // Roots: fits the rectangle and Transform to the screen, then lays out every element below (a nested
    // canvas lays out its root's tree).
    void updateLayout();
    // Roots: only the root's own rectangle, scale and Transform.
    void fitToScreen();
    // Lays out every canvas of the engine now (after building or moving things, before reading positions).
    static void forceUpdateCanvases(Engine& engine);

    // Position in the enable order (ties of sorting order draw in this order).
    std::uint64_t enableSerial() const { return enableSerial_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = DEFAULT_PLANE_DISTANCE;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
    std::uint64_t enableSerial_ = 0;
};

}  // namespace engine

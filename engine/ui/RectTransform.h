#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI element, laid out inside its parent's rectangle. Anchors (fractions of the parent's
// rectangle) say where the corners are tied; the size delta is what the rectangle adds to the anchored span;
// the anchored position places the pivot relative to the anchor point. Units are canvas units (reference
// pixels of the canvas scaler), y up.
//
// The object's Transform stays the truth for position, rotation and scale, so tweens and code that move the
// Transform directly keep working: the local position is the pivot's place in the parent's rectangle, and a
// move made through the Transform is taken into the anchored position at the next read or layout.
class RectTransform : public Cloneable<RectTransform> {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(const glm::vec2& anchor);
    void setAnchorMax(const glm::vec2& anchor);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& pivot);
    void setSizeDelta(const glm::vec2& sizeDelta);

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(const glm::vec2& position);
    // The anchored position with the local z.
    glm::vec3 anchoredPosition3D() const;
    void setAnchoredPosition3D(const glm::vec3& position);

    // Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(const glm::vec2& offset);
    void setOffsetMax(const glm::vec2& offset);
    // Sets the size along one axis while keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to the parent's corners with no offsets: the rectangle fills its parent.
    void stretchToParent();

    // The rectangle in its own space: origin at the pivot, y up.
    Rect rect() const;
    glm::vec2 size() const;
    // Corners in the order lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> localCorners() const;
    // Corners in world space through the Transform chain: screen pixels (origin bottom left) for a canvas
    // drawn over the screen, world units for canvases placed in the world.
    std::array<glm::vec3, 4> worldCorners() const;

    // The rectangle of the parent UI element; null at a canvas root or outside any canvas.
    RectTransform* parentRect() const;
    // The canvas this element draws in (the nearest one among itself and its ancestors).
    Canvas* canvas() const;

    // Screen point (pixels, origin bottom left) to this rectangle's own space. False when the element is in
    // no canvas or is turned edge-on.
    bool screenPointToLocalPoint(const glm::vec2& screenPoint, glm::vec2& local) const;
    bool containsScreenPoint(const glm::vec2& screenPoint) const;

    // Raised by the layout pass when the rectangle's size has changed since the previous pass.
    Event<> dimensionsChanged;

    // Writes the local position from the anchored position and the parent's rectangle (taking in any move
    // made through the Transform first). The layout pass calls it top-down; setters call it for themselves.
    // Returns whether the size changed since the last call.
    bool applyLayout();
    // Brings this element and its ancestors up to date (for world queries made between layout passes).
    void applyLayoutChain() const;

    // A canvas root's rectangle and Transform are set by its canvas, not by the parent.
    void setDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }
    bool drivenByCanvas() const { return drivenByCanvas_; }

  private:
    glm::vec2 parentSize() const;
    glm::vec2 anchorReference() const;
    void absorbTransformMove() const;
    void writePosition() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    mutable glm::vec2 anchoredPosition_{0.f};
    mutable glm::vec2 written_{0.f};  // the local position last written, to notice moves made elsewhere
    mutable bool writtenValid_ = false;
    glm::vec2 lastSize_{-1.f};
    bool drivenByCanvas_ = false;
};

}  // namespace engine

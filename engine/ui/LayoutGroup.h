#pragma once
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Space kept free inside a rectangle's edges.
struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

// Lines up its active children in a row (left to right) or a column (top to bottom) with spacing, inside
// padding, the block placed by the child alignment. Children keep their sizes; the group sets their anchors
// to its upper-left corner and their anchored positions, during every layout pass.
class LayoutGroup : public Cloneable<LayoutGroup> {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Axis axis() const { return axis_; }
    void setAxis(Axis axis) { axis_ = axis; }
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    const RectOffset& padding() const { return padding_; }
    void setPadding(const RectOffset& padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor alignment) { alignment_ = alignment; }

    void arrange();

  private:
    Axis axis_ = Axis::Vertical;
    float spacing_ = 0.f;
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine

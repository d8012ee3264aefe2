/*
 * Lays out children in two passes: the first adds up their lengths along the axis, the second
 * places them one after another. Both passes must skip the same children, or the block's total
 * would not match what is placed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::arrange() {
    RectTransform* self = getComponent<RectTransform>();
    if (!self) return;
    const Rect r = self->rect();
    const Rect inner{r.x + padding_.left, r.y + padding_.bottom, r.width - padding_.left - padding_.right,
                     r.height - padding_.top - padding_.bottom};
    const bool row = axis_ == Axis::Horizontal;
    float total = 0.f;
    int count = 0;
    for (const Transform* t : transform().children()) {
        const Object& child = t->object();
        const RectTransform* rt = child.activeSelf() ? child.getComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        total += row ? rt->size().x : rt->size().y;
        ++count;
    }
    if (count == 0) return;
    total += spacing_ * static_cast<float>(count - 1);

    const glm::vec2 f = anchorFractions(alignment_);
    const glm::vec2 anchorPoint(r.x, r.yMax());
    // With 100 units inside, a total of 60 and a fraction of 0.5, the row starts 20 in. A block
    // that is too long makes this negative and sticks out.
    float x = inner.x + (inner.width - total) * f.x;
    float top = inner.yMax() - (inner.height - total) * (1.f - f.y);
    for (const Transform* t : transform().children()) {
        Object& child = t->object();
        RectTransform* rt = child.activeSelf() ? child.getComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        const glm::vec2 size = rt->size();
        glm::vec2 corner;
        if (row) {
            corner = {x, inner.y + (inner.height - size.y) * f.y};
            x += size.x + spacing_;
        } else {
            corner = {inner.x + (inner.width - size.x) * f.x, top - size.y};
            top -= size.y + spacing_;
        }
        rt->setAnchors(glm::vec2(0.f, 1.f), glm::vec2(0.f, 1.f));
        // Writes back the size read before the anchors moved, so the child keeps it.
        rt->setSizeDelta(size);
        // Goes from the child's lower-left corner to its pivot, measured from the group's unpadded
        // upper-left corner. A 40 x 20 child with a centred pivot and its corner at (10, 70), in a
        // group whose upper-left is (0, 100), gets (30, -20).
        rt->setAnchoredPosition(corner + rt->pivot() * size - anchorPoint);
    }
}

}  // namespace engine

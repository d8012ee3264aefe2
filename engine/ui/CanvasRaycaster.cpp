/*
 * Collects the graphics of one canvas batch that lie under a point, walking the tree in the same
 * order and with the same matrices as the painter, so what is hit matches what is drawn. Group
 * blocking and mask clips are passed down by value, while the point, output list and depth counter
 * are members set up by collect for the length of one walk. Hits are appended bottom first.
 */
#include "engine/ui/CanvasRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void CanvasRaycaster::collect(Canvas& batch, const glm::vec2& point, const glm::vec2& screenPosition,
                              std::vector<RaycastResult>& out) {
    Canvas* root = batch.rootCanvas();
    glm::mat3 toTarget = root->canvasToTarget();
    bool blocks = true;
    const bool isRoot = root == &batch;
    if (!isRoot) {
        const Transform* parent = batch.transform().parent();
        toTarget = toTarget * UiSpace::toAncestor(*parent, &root->transform());
        blocks = CanvasGroup::allowsRaycasts(parent->object());
    }
    batch_ = &batch;
    point_ = point;
    screenPosition_ = screenPosition;
    out_ = &out;
    depth_ = 0;
    // Starts with no clip, as painting does, so masks above a separately drawn nested canvas don't
    // limit it.
    visit(batch.transform(), toTarget, blocks, false, Rect{}, true, isRoot);
    out_ = nullptr;
}

void CanvasRaycaster::visit(const Transform& node, glm::mat3 toTarget, bool blocks, bool clipped, Rect clip,
                            bool isBatch, bool isRoot) {
    const Object& o = node.object();
    if (!o.activeInHierarchy()) return;
    if (!isBatch)
        if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    if (!isRoot) toTarget = toTarget * UiSpace::local(node);
    if (auto* g = o.getComponent<CanvasGroup>(); g && g->enabled())
        blocks = (g->ignoreParentGroups() || blocks) && g->blocksRaycasts();

    const RectTransform* rect = o.getComponent<RectTransform>();
    if (Graphic* graphic = o.getComponent<Graphic>();
        graphic && graphic->enabled() && graphic->raycastTarget() && blocks && rect) {
        // Counts every eligible graphic, hit or not, so depth reflects drawing position: if only
        // the third is under the point, its result carries depth 3.
        ++depth_;
        glm::vec2 local;
        // The cheap clip test goes first, and contains must precede hitTest because it fills in
        // local.
        if ((!clipped || clip.contains(point_.x, point_.y)) &&
            contains(toTarget, rect->rect(), point_, local) && graphic->hitTest(local))
            out_->push_back({graphic, const_cast<Object*>(&o), batch_, screenPosition_, depth_});
    }
    // Applied after the node's own graphic was tested, so the mask narrows only its children.
    // Nested masks intersect.
    if (auto* mask = o.getComponent<RectMask2D>(); mask && mask->enabled() && rect) {
        const Rect b = bounds(toTarget, rect->rect());
        clip = clipped ? Rect::intersection(clip, b) : b;
        clipped = true;
    }
    for (const Transform* child : node.children())
        visit(*child, toTarget, blocks, clipped, clip, false, false);
}

// Returns the axis-aligned box around all four mapped corners, since rotation or the y flip can
// make any of them the extreme. A 2x2 square turned by 45 degrees gives a box about 2.83 wide. A
// non-finite corner yields a default Rect.
Rect CanvasRaycaster::bounds(const glm::mat3& toTarget, const Rect& r) {
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = UiSpace::apply(toTarget, c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
        return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Maps the point back into the rectangle's space, so rotated and skewed elements are tested
// exactly rather than by their bounds. Edges count as inside. When the matrix can't be inverted,
// as with a zero scale, local is left unwritten.
bool CanvasRaycaster::contains(const glm::mat3& toTarget, const Rect& r, const glm::vec2& point,
                               glm::vec2& local) {
    if (!UiSpace::invertible(toTarget)) return false;
    local = UiSpace::apply(glm::inverse(toTarget), point);
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine

/*
 * Draws one canvas batch by walking its objects depth first, carrying the matrix to target pixels
 * and the accumulated alpha by value so siblings don't affect each other. A batch that isn't the
 * root starts partway down the tree, so paint first gathers what the ancestors contribute. The
 * mesh and scratch buffers are members reused from one graphic to the next.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void CanvasPainter::paint(Canvas& batch, RenderContext& render) {
    Canvas* root = batch.rootCanvas();
    glm::mat3 toTarget = root->canvasToTarget();
    float alpha = 1.f;
    const bool isRoot = root == &batch;
    if (!isRoot) {
        const Transform* parent = batch.transform().parent();
        // Stops at the parent because visit applies the batch's own local transform, and likewise
        // its own group's alpha; including them here would count them twice.
        toTarget = toTarget * UiSpace::toAncestor(*parent, &root->transform());
        alpha = CanvasGroup::inheritedAlpha(parent->object());
    }
    render_ = &render;
    pixelsPerUnit_ = root->scaleFactor();
    visit(batch.transform(), toTarget, alpha, true, isRoot);
    render_ = nullptr;
}

void CanvasPainter::visit(const Transform& node, glm::mat3 toTarget, float alpha, bool isBatch, bool isRoot) {
    const Object& o = node.object();
    if (!o.activeInHierarchy()) return;
    // The batch's own node is exempt, or a nested canvas that overrides sorting would skip itself
    // and draw nothing.
    if (!isBatch)
        if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    // The root's matrix already starts from its own space, so its Transform, which places it in
    // the world, must not be applied again.
    if (!isRoot) toTarget = toTarget * UiSpace::local(node);
    if (auto* g = o.getComponent<CanvasGroup>(); g && g->enabled())
        alpha = (g->ignoreParentGroups() ? 1.f : alpha) * g->alpha();
    // Nothing below a fully transparent group can show.
    if (!(alpha > 0.f)) return;

    RectMask2D* mask = o.getComponent<RectMask2D>();
    if (mask && !mask->enabled()) mask = nullptr;
    Graphic* graphic = o.getComponent<Graphic>();
    if (graphic && graphic->enabled() && (!mask || mask->showMaskGraphic())) {
        mesh_.clear();
        UiDrawContext context{*render_, toTarget, alpha, pixelsPerUnit_, mesh_, scratch_};
        graphic->draw(context);
    }
    const RectTransform* rect = mask ? o.getComponent<RectTransform>() : nullptr;
    // Pushed after the node's own graphic is drawn, so a mask clips its descendants but not
    // itself. Each push needs the pop after the loop, or the clip would leak onto later siblings.
    if (rect) render_->pushClipRect(CanvasRaycaster::bounds(toTarget, rect->rect()));
    for (const Transform* child : node.children()) visit(*child, toTarget, alpha, false, false);
    if (rect) render_->popClipRect();
}

}  // namespace engine

/*
 * Stretches an interface element over its root canvas again on every late update. It measures the
 * canvas in world units, converts that size into the units of the element's parent, and then
 * places the element by its pivot. Without a canvas, or when the element is itself the root
 * canvas's rectangle, it does nothing.
 */
#include "framework/FullScreenUi.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace BrannicFramework {

void FullScreenUi::LateUpdate() {
    engine::RectTransform* rect = getComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    engine::RectTransform* canvasRect = root ? root->getComponent<engine::RectTransform>() : nullptr;
    if (!canvasRect || canvasRect == rect) return;
    // Comes before the canvas's size and corners are read, so that both reflect the applied
    // layout.
    canvasRect->applyLayoutChain();
    // The canvas's size in this element's units (parents may scale), centred where the canvas's centre is.
    const glm::vec3 canvasScale = canvasRect->transform().lossyScale();
    const glm::vec3 ownScale =
        rect->transform().parent() ? rect->transform().parent()->lossyScale() : glm::vec3(1.f);
    // A canvas 1920 wide at scale 1 under a parent scaled 0.5 gives 3840. The lower bound avoids
    // dividing by a zero scale.
    const glm::vec2 size =
        canvasRect->size() * glm::vec2(canvasScale) / glm::max(glm::vec2(ownScale), glm::vec2(1e-6f));
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSizeDelta(size);
    const auto corners = canvasRect->worldCorners();
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const glm::vec2 pivot = rect->pivot();
    // The position set is that of the pivot, not the centre. On that canvas a pivot x of 0 moves
    // it 960 to the left of the centre, onto the left edge.
    rect->transform().setPosition(
        centre + glm::vec3((pivot - glm::vec2(0.5f)) * glm::vec2(canvasScale) * canvasRect->size(), 0.f));
}

}  // namespace BrannicFramework

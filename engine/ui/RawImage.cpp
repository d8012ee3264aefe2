/*
 * Draws the render texture as one tinted quad over the element's rectangle, and draws nothing when
 * the texture, the rectangle transform or any area is lacking.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void RawImage::draw(UiDrawContext& context) {
    const Texture* texture = texture_ ? texture_->texture() : nullptr;
    const RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    const Rect rect = rt->rect();
    if (rect.empty()) return;
    context.mesh.quad(rect, drawnColor());
    context.drawMesh(texture);
}

}  // namespace engine

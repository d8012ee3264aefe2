/*
 * Draws a sprite by placing four corners around its pivot, moving them to the world, projecting
 * them as two triangles and handing the result to the context. Projection comes before the texture
 * lookup because the projected bounds decide what size to ask the cache for.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

void SpriteRenderer::render(RenderContext& context, const CameraView& view) {
    if (!(color_.a > 0.f)) return;
    const glm::mat4 m = transform().localToWorldMatrix();
    // With size 2 and pivot 0.5 the quad runs from -1 to 1, so the pivot lands on the local
    // origin.
    const float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y;
    const float x1 = x0 + size_.x, y1 = y0 + size_.y;
    float u0 = uvRect_.x, u1 = uvRect_.xMax(), v0 = uvRect_.y, v1 = uvRect_.yMax();
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const WorldVertex quad[4] = {{glm::vec3(m * glm::vec4(x0, y0, 0.f, 1.f)), color_, {u0, v0}},
                                 {glm::vec3(m * glm::vec4(x1, y0, 0.f, 1.f)), color_, {u1, v0}},
                                 {glm::vec3(m * glm::vec4(x1, y1, 0.f, 1.f)), color_, {u1, v1}},
                                 {glm::vec3(m * glm::vec4(x0, y1, 0.f, 1.f)), color_, {u0, v1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    projected_.clear();
    const Rect bounds = RenderContext::projectTriangles(view, quad, kQuad, projected_);
    if (projected_.empty()) return;

    std::shared_ptr<Texture> texture = texture_;
    if (!texture && !textureName_.empty() && context.textures()) {
        // Only part of the image shows when an atlas cell is picked: rasterise the whole at its scale.
        const float shown = std::max(std::min(std::abs(uvRect_.width), std::abs(uvRect_.height)), 1e-3f);
        // A cell a quarter of the image on both sides, covering 100 pixels, asks for 400. The
        // floor on shown avoids dividing by zero, and the cap keeps huge sizes within an int.
        const float pixels = std::max(bounds.width, bounds.height) / shown;
        texture = context.textures()->get(textureName_, static_cast<int>(std::min(pixels, 1e5f)));
    }
    context.drawTriangles(texture.get(), projected_);
}

}  // namespace engine

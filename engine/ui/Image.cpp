/*
 * Draws an image in two steps: draw chooses a texture for the size in pixels, then buildMesh makes
 * the triangles from the aspect, fill and corner settings. Sprites and the disc behind rounded
 * corners share one texture slot, reused while the cache and size bucket stay the same.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

// The texture slot is not copied, so the copy fetches its own texture at its first draw.
Image::Image(const Image& other)
    : Cloneable<Image, Graphic>(other),
      sprite_(other.sprite_),
      type_(other.type_),
      fillMethod_(other.fillMethod_),
      fillOrigin_(other.fillOrigin_),
      fillAmount_(other.fillAmount_),
      fillClockwise_(other.fillClockwise_),
      preserveAspect_(other.preserveAspect_),
      cornerRadius_(other.cornerRadius_) {}

void Image::setSprite(std::string name) {
    if (name == sprite_) return;
    sprite_ = std::move(name);
    // The slot's check does not include the name, so without this the old sprite would stay until
    // the size bucket changed.
    texture_.reset();
}

void Image::setFillAmount(float amount) {
    // Infinity also becomes 0, not 1.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
}

void Image::buildMesh(UiMesh& mesh, const Rect& full, float spriteAspect) const {
    const Color color = drawnColor();
    Rect rect = full;
    if (preserveAspect_ && spriteAspect > 0.f) {
        const RectTransform* rt = rectTransform();
        rect = ImageGeometry::fitAspect(full, spriteAspect, rt ? rt->pivot() : glm::vec2(0.5f));
    }
    const Rect wholeUv{0.f, 0.f, 1.f, 1.f};
    const bool filled = type_ == Type::Filled;
    // Returns before the corner radius is looked at, so a radial fill has square corners.
    if (filled && fillMethod_ == FillMethod::Radial360) {
        ImageGeometry::radial360(mesh, rect, wholeUv, fillAmount_, fillOrigin_, fillClockwise_, color);
        return;
    }
    // Only keep shrinks; rect stays whole so that texture coordinates and corners are still worked
    // out from the full image.
    const Rect keep =
        filled ? ImageGeometry::linearFillRect(rect, fillMethod_, fillOrigin_, fillAmount_) : rect;
    if (cornerRadius_ > 0.f && sprite_.empty())
        ImageGeometry::rounded(mesh, rect, cornerRadius_, color, keep);
    else
        ImageGeometry::quad(mesh, rect, wholeUv, color, keep);
}

const Texture* Image::textureFor(TextureCache* cache, int pixelSize) {
    if (!cache) return nullptr;
    const int bucket = TextureCache::sizeBucket(pixelSize);
    if (!texture_ || textureCache_ != cache || bucket != textureBucket_) {
        texture_ = cache->get(sprite_, pixelSize);
        textureCache_ = cache;
        textureBucket_ = bucket;
    }
    return texture_.get();
}

void Image::draw(UiDrawContext& context) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect rect = rt->rect();
    if (rect.empty()) return;
    const float scale = context.pixelScale();
    const Texture* texture = nullptr;
    if (!sprite_.empty()) {
        const int pixels = static_cast<int>(std::ceil(std::max(rect.width, rect.height) * scale));
        texture = textureFor(context.render.textures(), std::max(pixels, 1));
        // With a sprite named but no texture for it, nothing is drawn, not even the plain colour.
        if (!texture) return;
    } else if (cornerRadius_ > 0.f && context.render.textures()) {
        TextureCache* cache = context.render.textures();
        // Applies the same half-side limit as ImageGeometry::rounded, so the disc fits the corner
        // drawn. For 40 x 20 units, radius 15 and scale 2, the radius is 10 units or 20 pixels,
        // and the disc 40 pixels.
        const float radiusPixels = std::min(cornerRadius_, std::min(rect.width, rect.height) * 0.5f) * scale;
        const int pixels = std::max(2, static_cast<int>(std::ceil(radiusPixels * 2.f)));
        const int bucket = TextureCache::sizeBucket(pixels);
        if (!texture_ || textureCache_ != cache || bucket != textureBucket_) {
            texture_ = cache->circle(pixels);
            textureCache_ = cache;
            textureBucket_ = bucket;
        }
        texture = texture_.get();
    }
    // The disc passes aspect 0, otherwise preserving the aspect would shape the rectangle after
    // the disc.
    buildMesh(context.mesh, rect, texture && !sprite_.empty() ? texture->aspect() : 0.f);
    context.drawMesh(texture);
}

}  // namespace engine

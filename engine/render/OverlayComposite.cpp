/*
 * Draws a tinted main texture, a stretched region of an overlay and any layers into one render
 * target, and hands that target out again while the inputs stay the same. Each get() compares the
 * request with the ids, region, tint and triangles stored after the last successful draw; a
 * mismatch redraws, then stores the new values. The returned pointer belongs to this object, and a
 * later get() may redraw or replace what it points to.
 */
#include "engine/render/OverlayComposite.h"

#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A layer follows a body that turns every frame; rounding moves it by far less than this (in pixels of the
// composite), which is not worth composing again.
constexpr float kLayerTolerance = 1e-2f;

}  // namespace

bool OverlayComposite::sameLayers(std::span<const Layer> layers) const {
    if (layers.size() != layerTextures_.size()) return false;
    std::size_t at = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if ((layer.texture ? layer.texture->id() : 0) != layerTextures_[i]) return false;
        // Keeps the index below inside the stored list when a layer has gained vertices.
        if (at + layer.triangles.size() > layerTriangles_.size()) return false;
        for (const Vertex2D& v : layer.triangles) {
            const Vertex2D& kept = layerTriangles_[at++];
            if (!(v.color == kept.color) || std::abs(v.position.x - kept.position.x) > kLayerTolerance ||
                std::abs(v.position.y - kept.position.y) > kLayerTolerance || v.uv != kept.uv)
                return false;
        }
    }
    // A shorter list can match all the way through; stored vertices left over mean a layer lost
    // some.
    return at == layerTriangles_.size();
}

const Texture* OverlayComposite::get(RenderContext& context, const Texture& main, const Color& tint,
                                     const Texture& overlay, const Rect& overlayUv,
                                     std::span<const Layer> layers) {
    if (main.id() == 0 || overlay.id() == 0 || !context.textures()) return nullptr;
    const bool current = texture_ && texture_->sdl() && texture_->width() == main.width() &&
                         texture_->height() == main.height() && main_ == main.id() &&
                         overlay_ == overlay.id() && uv_ == overlayUv && tint_ == tint && sameLayers(layers);
    if (current) return texture_.get();
    // A change of tint, region or layers redraws into the same target; only a lost or differently
    // sized one is replaced.
    if (!texture_ || !texture_->sdl() || texture_->width() != main.width() ||
        texture_->height() != main.height())
        texture_ = context.textures()->renderTarget(main.width(), main.height(), main.name() + "+overlay");
    if (!texture_) return nullptr;
    const Rect whole{0.f, 0.f, static_cast<float>(main.width()), static_cast<float>(main.height())};
    const bool drawn = context.drawInto(*texture_, [&](RenderContext& into) {
        into.drawTexture(&main, whole, tint);
        into.drawTexture(&overlay, whole, Color::white(), 0.f, {0.5f, 0.5f}, overlayUv);
        for (const Layer& layer : layers) into.drawTriangles(layer.texture, layer.triangles);
    });
    // The stored values still describe the previous composite, so a target left half drawn could
    // pass for current on the next call; without a texture that call starts afresh.
    if (!drawn) {
        texture_.reset();
        return nullptr;
    }
    texture_->setOpaque(true);  // an opaque picture with another blended over it
    main_ = main.id();
    overlay_ = overlay.id();
    uv_ = overlayUv;
    tint_ = tint;
    layerTextures_.clear();
    layerTriangles_.clear();
    for (const Layer& layer : layers) {
        layerTextures_.push_back(layer.texture ? layer.texture->id() : 0);
        layerTriangles_.insert(layerTriangles_.end(), layer.triangles.begin(), layer.triangles.end());
    }
    ++made_;
    return texture_.get();
}

}  // namespace engine

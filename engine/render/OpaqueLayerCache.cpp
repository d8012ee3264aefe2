#include "engine/render/OpaqueLayerCache.h"

#include <algorithm>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool OpaqueLayerCache::coversOpaquely(const RecordedDraw& draw, const RenderContext& context) {
    // Within half a pixel of every edge: the centres of all pixels are covered (a canvas scaled to the
    // screen puts its edges a rounding error off them).
    const float w = static_cast<float>(context.width()) - 0.5f,
                h = static_cast<float>(context.height()) - 0.5f;
    if (draw.clip.x > 0.5f || draw.clip.y > 0.5f || draw.clip.xMax() < w || draw.clip.yMax() < h)
        return false;
    if (draw.texture && !draw.texture->opaque()) return false;
    if (draw.vertices.size() != 4 || draw.indices.size() != 6) return false;
    float x0 = draw.vertices[0].position.x, x1 = x0, y0 = draw.vertices[0].position.y, y1 = y0;
    for (const Vertex2D& v : draw.vertices) {
        if (v.color.a != 1.f) return false;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // An upright rectangle (each corner on its sides) reaching past every edge of the target.
    for (const Vertex2D& v : draw.vertices)
        if ((v.position.x != x0 && v.position.x != x1) || (v.position.y != y0 && v.position.y != y1))
            return false;
    return x0 <= 0.5f && y0 <= 0.5f && x1 >= w && y1 >= h;
}

std::size_t OpaqueLayerCache::stillPrefix(const std::vector<RecordedDraw>& a,
                                          const std::vector<RecordedDraw>& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n].sameAs(b[n])) {
        // A texture drawn into every frame (a camera's picture) changes under the same draw.
        const Texture* texture = a[n].texture.get();
        if (texture && (texture->id() == 0 || texture->live())) break;
        ++n;
    }
    return n;
}

void OpaqueLayerCache::release() {
    picture_.reset();
    kept_.clear();
    previous_.clear();
}

void OpaqueLayerCache::draw(RenderContext& context, const std::function<void(RenderContext&)>& paint) {
    if (!context.keepsDrawings() || !context.textures()) {
        paint(context);
        return;
    }
    // Only a layer that starts by covering the target is recorded; any other draws as it goes.
    current_.clear();
    context.recordInto(&current_,
                       [&context](const RecordedDraw& first) { return coversOpaquely(first, context); });
    paint(context);
    context.recordInto(nullptr);

    std::size_t from = 0;
    if (!current_.empty() && coversOpaquely(current_.front(), context)) {
        const bool fits = picture_ && picture_->sdl() && picture_->width() == context.width() &&
                          picture_->height() == context.height();
        if (fits && !kept_.empty() && stillPrefix(current_, kept_) == kept_.size()) {
            from = kept_.size();
            ++reused_;
        } else if (const std::size_t still = stillPrefix(current_, previous_); still > 0) {
            // Still since the frame before: kept from now on.
            if (!fits)
                picture_ = context.textures()->renderTarget(context.width(), context.height(), "kept layer");
            kept_.assign(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(still));
            const bool drawn =
                picture_ && context.drawInto(*picture_, [this](RenderContext& into) { into.replay(kept_); });
            if (drawn) {
                picture_->setOpaque(true);  // its first draw covers it opaquely
                from = still;
                ++made_;
            } else {
                kept_.clear();
            }
        }
        if (from > 0) {
            const Rect whole{0.f, 0.f, static_cast<float>(context.width()),
                             static_cast<float>(context.height())};
            context.drawTexture(picture_.get(), whole);
        }
    }
    context.replay(std::span<const RecordedDraw>(current_).subspan(from));
    previous_.swap(current_);
}

}  // namespace engine

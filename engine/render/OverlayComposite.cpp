#include "engine/render/OverlayComposite.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

const Texture* OverlayComposite::get(RenderContext& context, const Texture& main, const Color& tint,
                                     const Texture& overlay, const Rect& overlayUv) {
    if (main.id() == 0 || overlay.id() == 0 || !context.textures()) return nullptr;
    const bool current = texture_ && texture_->sdl() && texture_->width() == main.width() &&
                         texture_->height() == main.height() && main_ == main.id() &&
                         overlay_ == overlay.id() && uv_ == overlayUv && tint_ == tint;
    if (current) return texture_.get();
    if (!texture_ || !texture_->sdl() || texture_->width() != main.width() ||
        texture_->height() != main.height())
        texture_ = context.textures()->renderTarget(main.width(), main.height(), main.name() + "+overlay");
    if (!texture_) return nullptr;
    const Rect whole{0.f, 0.f, static_cast<float>(main.width()), static_cast<float>(main.height())};
    const bool drawn = context.drawInto(*texture_, [&](RenderContext& into) {
        into.drawTexture(&main, whole, tint);
        into.drawTexture(&overlay, whole, Color::white(), 0.f, {0.5f, 0.5f}, overlayUv);
    });
    if (!drawn) {
        texture_.reset();
        return nullptr;
    }
    texture_->setOpaque(true);  // an opaque picture with another blended over it
    main_ = main.id();
    overlay_ = overlay.id();
    uv_ = overlayUv;
    tint_ = tint;
    ++made_;
    return texture_.get();
}

}  // namespace engine

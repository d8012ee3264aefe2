/*
 * Keeps a drawable texture in step with a requested size: resize only records the numbers, and the
 * next ensure compares them with the texture held and replaces it on a mismatch.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {}

void RenderTexture::resize(int width, int height) {
    width_ = width;
    height_ = height;
}

const Texture* RenderTexture::texture() const {
    return texture_ && texture_->sdl() ? texture_.get() : nullptr;
}

bool RenderTexture::ensure(TextureCache& cache) {
    // The cache is compared by address, so a texture from another cache is replaced even at the
    // right size.
    const bool fits = texture_ && texture_->sdl() && cache_ == &cache && texture_->width() == width_ &&
                      texture_->height() == height_;
    if (fits) return true;
    texture_ = cache.renderTarget(width_, height_, name_);
    cache_ = &cache;
    return texture_ != nullptr;
}

void RenderTexture::release() {
    texture_.reset();
    cache_ = nullptr;
}

}  // namespace engine

/*
 * Gives up the SDL texture once, by early release() or on destruction, since release() clears the
 * pointer it has destroyed.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::string name, bool placeholder)
    : texture_(texture), width_(width), height_(height), name_(std::move(name)), placeholder_(placeholder) {}

Texture::~Texture() {
    release();
}

void Texture::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

}  // namespace engine

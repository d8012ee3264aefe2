/*
 * Remembers recent scaled draws and, once one has been asked for often enough, renders it into a
 * texture of its final size. scaled() looks up the request, counts it and calls make() when the
 * count is reached; until then it returns null. Entries own their copies, and the least recently
 * used entry is dropped when the list is full.
 */
#include "engine/render/PrescaledImages.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

// At least one entry is allowed, so the eviction in scaled() has something to pick.
PrescaledImages::PrescaledImages(SDL_Renderer* renderer, int capacity)
    : renderer_(renderer), capacity_(static_cast<std::size_t>(std::max(capacity, 1))) {}

// The copies belong to the renderer, so this object must be destroyed before it.
PrescaledImages::~PrescaledImages() {
    for (const Entry& e : entries_)
        if (e.copy) SDL_DestroyTexture(e.copy);
}

// Position on screen is not compared, so an image that moves without changing size keeps its copy.
bool PrescaledImages::same(const Entry& e, std::uint64_t image, int width, int height, SDL_FPoint uv0,
                           SDL_FPoint uv1, SDL_Color color) {
    return e.image == image && e.width == width && e.height == height && e.uv0.x == uv0.x &&
           e.uv0.y == uv0.y && e.uv1.x == uv1.x && e.uv1.y == uv1.y && e.color.r == color.r &&
           e.color.g == color.g && e.color.b == color.b && e.color.a == color.a;
}

SDL_Texture* PrescaledImages::scaled(const Texture& source, int width, int height, SDL_FPoint uv0,
                                     SDL_FPoint uv1, SDL_Color color) {
    if (!renderer_ || !source.sdl() || source.id() == 0 || width < 1 || height < 1) return nullptr;
    ++clock_;
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return same(e, source.id(), width, height, uv0, uv1, color);
    });
    if (found != entries_.end()) {
        found->lastUse = clock_;
        // An entry starts at 1, so the third request makes the copy and returns it at once. After
        // a failed make() each further request tries again.
        if (!found->copy && ++found->asked >= kAsksBeforeKeeping) found->copy = make(source, *found);
        return found->copy;
    }
    // First sight: remembered, drawn directly. The least recently used goes when there is no room.
    if (entries_.size() >= capacity_) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        if (oldest->copy) SDL_DestroyTexture(oldest->copy);
        // The count goes with the entry. With room for three, four draws asked for in turn push
        // each other out before their second request, and none is ever kept.
        entries_.erase(oldest);
    }
    entries_.push_back({source.id(), width, height, uv0, uv1, color, 1, nullptr, clock_});
    return nullptr;
}

SDL_Texture* PrescaledImages::make(const Texture& source, const Entry& entry) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          entry.width, entry.height);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // The same rectangle as the direct draw, at the origin: SDL scales it exactly as it would on screen.
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const SDL_Vertex quad[4] = {{{0.f, 0.f}, entry.color, {entry.uv0.x, entry.uv0.y}},
                                {{w, 0.f}, entry.color, {entry.uv1.x, entry.uv0.y}},
                                {{w, h}, entry.color, {entry.uv1.x, entry.uv1.y}},
                                {{0.f, h}, entry.color, {entry.uv0.x, entry.uv1.y}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source.sdl(), &blend);
    // A new target's contents are undefined, so the source must overwrite them, alpha included,
    // rather than blend with them. The source's own mode is put back afterwards because other
    // draws share that texture.
    SDL_SetTextureBlendMode(source.sdl(), SDL_BLENDMODE_NONE);
    const bool drawn = SDL_RenderGeometry(renderer_, source.sdl(), quad, 4, kQuad, 6) == 0;
    SDL_SetTextureBlendMode(source.sdl(), blend);
    // Restored before the result is checked, so a failed draw does not leave the renderer pointing
    // at a texture about to be destroyed.
    SDL_SetRenderTarget(renderer_, previous);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    ++made_;
    return copy;
}

}  // namespace engine

#include "engine/render/ProceduralTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

// Fills a white surface whose alpha is coverage(px, py) for the centre of each pixel.
template <typename Coverage>
SDL_Surface* alphaShape(int width, int height, Coverage coverage) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < width; ++x) {
            const float a =
                std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            row[x] = (static_cast<Uint32>(a * 255.f + 0.5f) << 24) | 0x00ffffffu;
        }
    }
    return s;
}

}  // namespace

SDL_Surface* ProceduralTextures::solid(int width, int height, unsigned char r, unsigned char g,
                                       unsigned char b) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return s;
}

SDL_Surface* ProceduralTextures::circle(int size) {
    const float r = static_cast<float>(std::max(size, 1)) * 0.5f;
    // One pixel of ramp at the rim gives an anti-aliased edge at any size.
    return alphaShape(size, size, [r](float x, float y) { return r - std::hypot(x - r, y - r) + 0.5f; });
}

SDL_Surface* ProceduralTextures::softDot(int size) {
    const float r = static_cast<float>(std::max(size, 1)) * 0.5f;
    return alphaShape(size, size, [r](float x, float y) {
        const float t = std::clamp(1.f - std::hypot(x - r, y - r) / r, 0.f, 1.f);
        return t * t * (3.f - 2.f * t);
    });
}

SDL_Surface* ProceduralTextures::roundedRect(int size, float radius) {
    const float half = static_cast<float>(std::max(size, 1)) * 0.5f;
    radius = std::clamp(radius, 0.f, half);
    return alphaShape(size, size, [half, radius](float x, float y) {
        // Distance outside the inner rectangle whose corners are the arcs' centres.
        const float dx = std::max(std::abs(x - half) - (half - radius), 0.f);
        const float dy = std::max(std::abs(y - half) - (half - radius), 0.f);
        return radius - std::hypot(dx, dy) + 0.5f;
    });
}

}  // namespace engine

#include "engine/render/ProceduralTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxSide = 4096;
// From this side on a disc stack is drawn by several threads (see drawDiscStack).
constexpr int kBandedSide = 1024;

// The shapes are made at start-up for every size on screen: a plain square root is several times faster
// than std::hypot, and its error is far below what 8-bit alpha holds.
float distance(float dx, float dy) {
    return std::sqrt(dx * dx + dy * dy);
}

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
    return alphaShape(size, size, [r](float x, float y) { return r - distance(x - r, y - r) + 0.5f; });
}

SDL_Surface* ProceduralTextures::softDot(int size) {
    const float r = static_cast<float>(std::max(size, 1)) * 0.5f;
    return alphaShape(size, size, [r](float x, float y) {
        const float t = std::clamp(1.f - distance(x - r, y - r) / r, 0.f, 1.f);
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
        return radius - distance(dx, dy) + 0.5f;
    });
}

void ProceduralTextures::drawDiscStack(Uint32* pixels, int pitch, int size, int layers, float shrink,
                                       float layerAlpha) {
    size = std::clamp(size, 1, kMaxSide);
    const float r = static_cast<float>(size) * 0.5f;
    layers = std::clamp(layers, 1, 64);
    layerAlpha = std::clamp(layerAlpha, 0.f, 1.f);
    // Over-blending n layers of alpha a leaves 1 - (1 - a)^n of the background covered; each disc has the
    // same one-pixel rim as circle(). That depends on the distance from the centre alone, so it is
    // tabulated along a radius (eight steps a pixel) and looked up per pixel.
    constexpr float kSteps = 8.f;
    std::vector<float> alongRadius(static_cast<std::size_t>(std::ceil((r + 1.f) * kSteps)) + 2);
    for (std::size_t j = 0; j < alongRadius.size(); ++j) {
        const float d = static_cast<float>(j) / kSteps;
        float uncovered = 1.f;
        for (int i = 0; i < layers; ++i) {
            const float radius = r * std::max(0.f, 1.f - shrink * static_cast<float>(i));
            uncovered *= 1.f - layerAlpha * std::clamp(radius - d + 0.5f, 0.f, 1.f);
        }
        alongRadius[j] = 1.f - uncovered;
    }
    const auto pixel = [pixels, pitch](int x, int y) -> Uint32& {
        return reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) +
                                         static_cast<std::ptrdiff_t>(y) * pitch)[x];
    };
    // Four-fold symmetric: each pixel of the top-left quarter is mirrored into the other three.
    const int half = (size + 1) / 2;
    const auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < half; ++x) {
                const float at =
                    distance(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) * kSteps;
                const std::size_t j = static_cast<std::size_t>(at);
                float a = 0.f;
                if (j + 1 < alongRadius.size()) {
                    const float t = at - static_cast<float>(j);
                    a = std::clamp(alongRadius[j] + (alongRadius[j + 1] - alongRadius[j]) * t, 0.f, 1.f);
                }
                const Uint32 value = (static_cast<Uint32>(a * 255.f + 0.5f) << 24) | 0x00ffffffu;
                pixel(x, y) = pixel(size - 1 - x, y) = pixel(x, size - 1 - y) =
                    pixel(size - 1 - x, size - 1 - y) = value;
            }
    };
    // A screen-sized glow is megabytes of fresh memory, and touching it for the first time (the kernel
    // handing out its pages) costs more than computing it: bands of rows go to helper threads, so the first
    // frame that shows one does not wait for all of it on one core.
    const int bands =
        size >= kBandedSide ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4) : 1;
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(rows, half * band / bands, half * (band + 1) / bands);
    rows(0, half / bands);
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace engine

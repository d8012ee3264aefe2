#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareTriangleSplitter.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

SDL_Vertex vertex(float x, float y, float u, float v) {
    return {{x, y}, {90, 72, 192, 255}, {u, v}};
}

double doubledArea(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, std::size_t t) {
    const SDL_FPoint a = v[std::size_t(idx[t])].position, b = v[std::size_t(idx[t + 1])].position,
                     c = v[std::size_t(idx[t + 2])].position;
    return std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x));
}

double totalArea(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    double sum = 0;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) sum += doubledArea(v, idx, t);
    return sum;
}

}  // namespace

TEST(SoftwareTriangleSplitter, CutsLargeTexturedTrianglesWithoutChangingTheCoveredArea) {
    // One corner of a rounded panel on a 1080×2340 target, mapped onto a 2048-pixel disc.
    std::vector<SDL_Vertex> v{vertex(334.4f, 1432.7f, 0.5f, 1.f), vertex(334.4f, 690.2f, 0.5f, 0.5f),
                              vertex(1076.9f, 690.2f, 1.f, 0.5f)};
    std::vector<int> idx{0, 1, 2};
    const double before = totalArea(v, idx);
    SoftwareTriangleSplitter::split(v, idx, 2048);

    ASSERT_GT(idx.size(), 3u);
    EXPECT_NEAR(totalArea(v, idx), before, before * 1e-4);
    for (std::size_t t = 0; t < idx.size(); t += 3)
        EXPECT_LT(doubledArea(v, idx, t) * 2048, SoftwareTriangleSplitter::kLimit);
    for (const SDL_Vertex& p : v) {  // cuts interpolate: texture coordinates stay inside the corner
        EXPECT_GE(p.tex_coord.x, 0.5f);
        EXPECT_LE(p.tex_coord.y, 1.f);
    }
}

TEST(SoftwareTriangleSplitter, LeavesSmallTrianglesAndRectanglesWhole) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<int> expected;
    };
    const std::vector<SDL_Vertex> rect{vertex(0, 0, 0, 0), vertex(1080, 0, 1, 0), vertex(1080, 2340, 1, 1),
                                       vertex(0, 2340, 0, 1)};
    const std::vector<Case> cases{
        {"small triangle",
         {vertex(0, 0, 0, 0), vertex(100, 0, 1, 0), vertex(0, 100, 0, 1)},
         {0, 1, 2},
         {0, 1, 2}},
        {"rectangle from its top-left corner", rect, {0, 1, 2, 0, 2, 3}, {0, 1, 2, 0, 2, 3}},
        // The same rectangle written from another corner comes out in the order SDL blits.
        {"rectangle from its bottom-left corner", rect, {3, 0, 1, 3, 1, 2}, {0, 1, 2, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v = c.vertices;
        std::vector<int> idx = c.indices;
        SoftwareTriangleSplitter::split(v, idx, 2048);
        EXPECT_EQ(idx, c.expected) << c.what;
        EXPECT_EQ(v.size(), c.vertices.size()) << c.what;
    }
}

TEST(SoftwareTriangleSplitter, MirroredRectanglesAreBlittedWhole) {
    std::vector<SDL_Vertex> v{vertex(0, 0, 1, 0), vertex(1080, 0, 0, 0), vertex(1080, 2340, 0, 1),
                              vertex(0, 2340, 1, 1)};
    std::vector<int> idx{3, 0, 1, 3, 1, 2};
    SoftwareTriangleSplitter::split(v, idx, 2048);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

// Neighbours cut on their own would meet in T-junctions (a vertex in the middle of the other side's
// edge), which the rasteriser shows as hairline seams. A fan of large triangles around a centre, as a
// big disc or a carved body is drawn, shares every edge.
TEST(SoftwareTriangleSplitter, NeighboursAreCutAtTheSamePointsLeavingNoTJunctions) {
    std::vector<SDL_Vertex> v{vertex(540.3f, 1170.7f, 0.5f, 0.5f)};
    for (int k = 0; k < 7; ++k) {
        const float a = 0.9f * float(k);
        v.push_back(vertex(540.3f + 700.f * std::cos(a), 1170.7f + 900.f * std::sin(a),
                           0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    std::vector<int> idx;
    for (int k = 1; k <= 7; ++k) idx.insert(idx.end(), {0, k, k % 7 + 1});
    const double before = totalArea(v, idx);
    SoftwareTriangleSplitter::split(v, idx, 2048);
    ASSERT_GT(idx.size(), 21u);
    EXPECT_NEAR(totalArea(v, idx), before, before * 1e-4);

    // A point within a hundredth of a pixel of an end is that end, computed once more from another
    // piece: the rasteriser's fixed point cannot tell them apart.
    const auto onSegmentInterior = [](SDL_FPoint p, SDL_FPoint a, SDL_FPoint b) {
        const double length = std::hypot(double(b.x - a.x), double(b.y - a.y));
        if (length == 0) return false;
        const double cross = double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
        if (std::abs(cross) / length > 1e-3) return false;
        const double along = (double(p.x - a.x) * (b.x - a.x) + double(p.y - a.y) * (b.y - a.y)) / length;
        return along > 0.01 && along < length - 0.01;
    };
    int tJunctions = 0;
    for (std::size_t t = 0; t < idx.size(); t += 3)
        for (std::size_t e = 0; e < 3; ++e) {
            const SDL_FPoint a = v[std::size_t(idx[t + e])].position;
            const SDL_FPoint b = v[std::size_t(idx[t + (e + 1) % 3])].position;
            for (int i : idx) tJunctions += onSegmentInterior(v[std::size_t(i)].position, a, b);
        }
    EXPECT_EQ(tJunctions, 0);
}

// Drawn for real: before the cuts this geometry made SDL's software rasteriser read outside the texture.
TEST(SoftwareTriangleSplitter, LargeRoundedCornerDrawsOnTheSoftwareRenderer) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2340, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2048, 2048);
    ASSERT_NE(sdlTexture, nullptr);
    std::vector<Uint32> white(2048u * 2048u, 0xffffffffu);
    SDL_UpdateTexture(sdlTexture, nullptr, white.data(), 2048 * 4);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    {
        Texture texture(sdlTexture, 2048, 2048, "disc");
        RenderContext context(renderer, nullptr, nullptr, 1080, 2340);
        const Color tint(0.35f, 0.28f, 0.75f, 0.06f);  // a faint glow, as on the loading screen
        const Vertex2D corner[6] = {
            {{334.378f, 1432.74f}, tint, {0.5f, 1.f}},  {{334.378f, 690.215f}, tint, {0.5f, 0.5f}},
            {{1076.903f, 690.215f}, tint, {1.f, 0.5f}}, {{334.378f, 1432.74f}, tint, {0.5f, 1.f}},
            {{1076.903f, 690.215f}, tint, {1.f, 0.5f}}, {{1076.903f, 1432.74f}, tint, {1.f, 1.f}}};
        const int order[6] = {0, 1, 2, 3, 4, 5};
        context.drawTriangles(&texture, corner, order);
        EXPECT_GE(context.drawCalls(), 1);
        SDL_RenderPresent(renderer);
        // A white texture under one tint: every pixel inside is the same colour. The overflowing
        // rasteriser samples outside the texture instead (and crashes when that is unmapped).
        const auto at = [&](int x, int y) {
            return static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x];
        };
        const Uint32 middle = at(700, 1060);
        EXPECT_NE(middle & 0x00ffffffu, 0u) << "the panel's middle was not drawn";
        int differing = 0;
        for (int y = 700; y < 1420; y += 37)
            for (int x = 345; x < 1070; x += 41) differing += at(x, y) != middle;
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

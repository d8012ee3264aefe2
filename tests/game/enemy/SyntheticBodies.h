#pragma once
// Procedural enemy bodies and crater histories, shared by the carving tests and the carving
// benchmark. Everything is seeded, so a run always carves the same shapes.
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/enemy/MeshGenerator.h"

namespace Game::Testing {

struct SyntheticBody {
    std::string name;
    std::vector<glm::vec2> outline;
    std::vector<std::vector<glm::vec2>> holes;
};

constexpr float kTwoPi = 6.28318530718f;

// A closed, star-shaped ring around `centre`: the radius wobbles with a few harmonics and per-point
// noise, which gives the irregular blob outlines the enemies have.
inline std::vector<glm::vec2> BlobRing(int points, glm::vec2 centre, float radius, float wobble,
                                       std::uint32_t seed, float noise = 0.02f) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> phase(0.f, kTwoPi);
    std::uniform_real_distribution<float> jitter(-noise, noise);
    const float p3 = phase(rng), p5 = phase(rng), p7 = phase(rng);
    std::vector<glm::vec2> ring;
    ring.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const float t = kTwoPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = radius * (1.f +
                                  wobble * (0.5f * std::sin(3.f * t + p3) + 0.3f * std::sin(5.f * t + p5) +
                                            0.2f * std::sin(7.f * t + p7)) +
                                  jitter(rng));
        ring.emplace_back(centre.x + r * std::cos(t), centre.y + r * std::sin(t));
    }
    return ring;
}

// Texture coordinates laid flat over the outline's bounds, as an artist's planar projection would.
inline std::vector<glm::vec2> PlanarUvs(const std::vector<glm::vec2>& outline) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    std::vector<glm::vec2> uvs;
    uvs.reserve(outline.size());
    for (const glm::vec2& p : outline)
        uvs.emplace_back((p.x - lo.x) / (hi.x - lo.x), (p.y - lo.y) / (hi.y - lo.y));
    return uvs;
}

// Builds a body from outline points, as the authored enemies will be.
inline void InitBody(MeshGenerator& generator, const SyntheticBody& body) {
    generator.Init(body.outline, PlanarUvs(body.outline), body.holes);
}

inline SyntheticBody BlobbyStar(int points = 120, std::uint32_t seed = 1) {
    return {"BlobbyStar" + std::to_string(points), BlobRing(points, {0.f, 0.f}, 2.5f, 0.35f, seed), {}};
}

inline SyntheticBody HoledBody(std::uint32_t seed = 2) {
    SyntheticBody body{"Holed", BlobRing(160, {0.f, 0.f}, 2.8f, 0.2f, seed), {}};
    body.holes.push_back(BlobRing(40, {-1.0f, 0.5f}, 0.45f, 0.2f, seed + 1));
    body.holes.push_back(BlobRing(32, {1.0f, -0.4f}, 0.35f, 0.2f, seed + 2));
    body.holes.push_back(BlobRing(24, {0.1f, -1.3f}, 0.25f, 0.2f, seed + 3));
    return body;
}

inline SyntheticBody LargeBody(int points = 2000, std::uint32_t seed = 3) {
    // Fine noise on a large outline, so the vertices are not redundant.
    return {"Large" + std::to_string(points), BlobRing(points, {0.f, 0.f}, 3.0f, 0.3f, seed, 0.01f), {}};
}

// A crater outline: a jagged circle, like the digger polygons.
inline std::vector<glm::vec2> CraterRing(glm::vec2 centre, float radius, int points, float rotation,
                                         std::mt19937& rng) {
    std::uniform_real_distribution<float> jitter(0.85f, 1.1f);
    std::vector<glm::vec2> ring;
    ring.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const float t = rotation + kTwoPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = radius * jitter(rng);
        ring.emplace_back(centre.x + r * std::cos(t), centre.y + r * std::sin(t));
    }
    return ring;
}

// A fixed history of craters for a body: most land on the original outline, where blobs stick and
// merge, the rest anywhere over the body (blobs stuck in earlier craters).
inline std::vector<std::vector<glm::vec2>> CraterHistory(const SyntheticBody& body, int count,
                                                         std::uint32_t seed, float minRadius = 0.3f,
                                                         float maxRadius = 0.6f) {
    std::mt19937 rng(seed);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : body.outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    std::uniform_int_distribution<std::size_t> vertex(0, body.outline.size() - 1);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    std::uniform_int_distribution<int> pointCount(12, 24);
    std::vector<std::vector<glm::vec2>> craters;
    craters.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        glm::vec2 centre;
        if (unit(rng) < 0.7f) {
            centre = body.outline[vertex(rng)] * (0.8f + 0.25f * unit(rng));
        } else {
            centre = lo + (hi - lo) * glm::vec2(unit(rng), unit(rng));
        }
        const float radius = minRadius + (maxRadius - minRadius) * unit(rng);
        craters.push_back(CraterRing(centre, radius, pointCount(rng), kTwoPi * unit(rng), rng));
    }
    return craters;
}

}  // namespace Game::Testing

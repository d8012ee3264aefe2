#include "engine/render/DecalClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps the part of polygon where component `axis` is on the kept side of `limit`.
std::vector<glm::vec3> clipAgainst(const std::vector<glm::vec3>& polygon, int axis, float limit,
                                   bool keepAbove) {
    std::vector<glm::vec3> out;
    const std::size_t n = polygon.size();
    if (n == 0) return out;
    out.reserve(n + 1);
    const auto inside = [&](const glm::vec3& p) { return keepAbove ? p[axis] >= limit : p[axis] <= limit; };
    // A vertex lying on the edge would come out twice (as itself and as the crossing): keep one.
    const auto add = [&out](const glm::vec3& p) {
        if (out.empty() || out.back() != p) out.push_back(p);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& a = polygon[i];
        const glm::vec3& b = polygon[(i + 1) % n];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) add(a);
        if (aIn != bIn) {
            const float t = (limit - a[axis]) / (b[axis] - a[axis]);
            glm::vec3 p = a + (b - a) * t;
            p[axis] = limit;  // exactly on the edge despite rounding
            add(p);
        }
    }
    if (out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

float twiceArea(const std::vector<glm::vec3>& polygon) {
    float a = 0.f;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const glm::vec3& p = polygon[i];
        const glm::vec3& q = polygon[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

}  // namespace

std::vector<glm::vec3> DecalClip::clipToUnitSquare(std::vector<glm::vec3> polygon) {
    polygon = clipAgainst(polygon, 0, 0.f, true);
    polygon = clipAgainst(polygon, 0, 1.f, false);
    polygon = clipAgainst(polygon, 1, 0.f, true);
    polygon = clipAgainst(polygon, 1, 1.f, false);
    return polygon;
}

Mesh DecalClip::clip(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                     const DecalSquare& decal) {
    Mesh out;
    if (!(decal.size > 0.f) || !std::isfinite(decal.size)) return out;
    const float a = glm::radians(decal.rotationDegrees);
    const glm::vec2 axisU(std::cos(a), std::sin(a)), axisV(-std::sin(a), std::cos(a));
    const float inv = 1.f / decal.size;
    // Into decal UV space, where the square is [0, 1]², and back.
    const auto toUv = [&](const glm::vec3& p) {
        const glm::vec2 d = glm::vec2(p) - decal.centre;
        return glm::vec3(glm::dot(d, axisU) * inv + 0.5f, glm::dot(d, axisV) * inv + 0.5f, p.z);
    };
    const auto fromUv = [&](const glm::vec3& uv) {
        const glm::vec2 p =
            decal.centre + axisU * ((uv.x - 0.5f) * decal.size) + axisV * ((uv.y - 0.5f) * decal.size);
        return glm::vec3(p, uv.z);
    };
    const int n = static_cast<int>(vertices.size());
    std::vector<glm::vec3> polygon;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= n) continue;
        polygon = {toUv(vertices[static_cast<std::size_t>(i0)]), toUv(vertices[static_cast<std::size_t>(i1)]),
                   toUv(vertices[static_cast<std::size_t>(i2)])};
        if (!std::all_of(polygon.begin(), polygon.end(),
                         [](const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y); }))
            continue;
        polygon = clipToUnitSquare(std::move(polygon));
        // Slivers left on the square's edge carry no area worth drawing.
        if (polygon.size() < 3 || std::abs(twiceArea(polygon)) < 1e-9f) continue;
        const int base = static_cast<int>(out.vertices.size());
        for (const glm::vec3& uv : polygon) {
            out.vertices.push_back(fromUv(uv));
            out.uvs.emplace_back(std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f));
            out.normals.emplace_back(0.f, 0.f, -1.f);
        }
        // The clipped polygon is convex (a triangle cut by a square) and keeps the input's winding.
        for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
            out.triangles.insert(out.triangles.end(), {base, base + k, base + k + 1});
    }
    return out;
}

}  // namespace engine

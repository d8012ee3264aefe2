#include "game/enemy/PlanarTextureMapping.h"

#include <algorithm>
#include <cmath>

namespace Game {

bool PlanarTextureMapping::Estimate(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs) {
    const std::size_t count = std::min(positions.size(), uvs.size());
    if (count == 0) return false;
    const glm::vec2 a = positions[0];
    const glm::vec2 uvA = uvs[0];
    const std::size_t last = std::min<std::size_t>(kSampledVertices, count - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        const glm::vec2 b = positions[i];
        const glm::vec2 uvB = uvs[i];
        // Pairs too close in texture space say little about the scale.
        if (double(std::abs(uvA.x - uvB.x)) < 0.1 || double(std::abs(uvA.y - uvB.y)) < 0.1) continue;
        // A pair on the same vertical or horizontal line would give an infinite scale and ruin
        // every coordinate; such a mesh is broken data, so the pair is ignored.
        if (a.x == b.x || a.y == b.y) continue;
        const float sx = (uvA.x - uvB.x) / (a.x - b.x);
        const float sy = (uvA.y - uvB.y) / (a.y - b.y);
        if (!std::isfinite(sx) || !std::isfinite(sy)) continue;
        if (_sx == 0.f || _sy == 0.f) {
            _sx = sx;
            _sy = sy;
            _tx = uvA.x - a.x * sx;
            _ty = uvA.y - a.y * sy;
        } else {
            _sx = (sx + _sx) / 2.f;
            _sy = (sy + _sy) / 2.f;
            _tx = (uvA.x - a.x * _sx + _tx) / 2.f;
            _ty = (uvA.y - a.y * _sy + _ty) / 2.f;
        }
    }
    return count > static_cast<std::size_t>(kSampledVertices);
}

}  // namespace Game

#include "engine/physics/LoopSimplifier2D.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

namespace engine {
namespace {

// Distance of p from the segment ab, in double precision (outlines can be far from the origin).
double distanceToSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const double abx = double(b.x) - a.x, aby = double(b.y) - a.y;
    const double apx = double(p.x) - a.x, apy = double(p.y) - a.y;
    const double length2 = abx * abx + aby * aby;
    double t = length2 > 0.0 ? (apx * abx + apy * aby) / length2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const double dx = apx - t * abx, dy = apy - t * aby;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::vector<glm::vec2> LoopSimplifier2D::simplify(const std::vector<glm::vec2>& loop, float tolerance) {
    const std::size_t n = loop.size();
    if (n <= 4 || !(tolerance > 0.f)) return loop;
    // Split the loop at point 0 and the point farthest from it; each half is an open run.
    std::size_t far = 0;
    float farthest = -1.f;
    for (std::size_t i = 1; i < n; ++i) {
        const glm::vec2 d = loop[i] - loop[0];
        const float d2 = glm::dot(d, d);
        if (d2 > farthest) {
            farthest = d2;
            far = i;
        }
    }
    std::vector<bool> keep(n, false);
    keep[0] = keep[far] = true;
    // Runs as index ranges (first, last) on the loop, `last` possibly wrapping past the end.
    std::vector<std::pair<std::size_t, std::size_t>> runs = {{0, far}, {far, n}};
    while (!runs.empty()) {
        const auto [first, last] = runs.back();
        runs.pop_back();
        if (last - first < 2) continue;
        const glm::vec2& a = loop[first % n];
        const glm::vec2& b = loop[last % n];
        double worst = -1.0;
        std::size_t worstAt = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = distanceToSegment(loop[i % n], a, b);
            if (d > worst) {
                worst = d;
                worstAt = i;
            }
        }
        if (worst > tolerance) {
            keep[worstAt % n] = true;
            runs.emplace_back(first, worstAt);
            runs.emplace_back(worstAt, last);
        }
    }
    std::vector<glm::vec2> out;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(loop[i]);
    return out;
}

}  // namespace engine

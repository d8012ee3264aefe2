#include "engine/geometry/ChainPathSanitizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The physics engine's own test, in single precision as it computes it: a pair is acceptable only
// if its squared distance is strictly greater than the squared slop.
bool farEnough(const glm::vec2& a, const glm::vec2& b, float minDistance) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy > minDistance * minDistance;
}

bool finite(const glm::vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// True when `p` lies within `tolerance` of the line through `a` and `b`; also true for a spike that
// doubles back on itself, which bounds nothing.
bool onLine(const glm::vec2& a, const glm::vec2& p, const glm::vec2& b, float tolerance) {
    const double abx = double(b.x) - a.x, aby = double(b.y) - a.y;
    const double apx = double(p.x) - a.x, apy = double(p.y) - a.y;
    const double cross = abx * apy - aby * apx;
    const double length = std::sqrt(abx * abx + aby * aby);
    if (length == 0.0) return true;  // the neighbours coincide: p is the tip of a zero-width spike
    return std::abs(cross) <= tolerance * length;
}

// One pass dropping points too close to the previous kept point, the closing pair included.
bool dropClosePoints(std::vector<glm::vec2>& points, float minDistance) {
    const std::size_t before = points.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept == 0 || farEnough(points[kept - 1], points[i], minDistance)) points[kept++] = points[i];
    }
    points.resize(kept);
    while (points.size() >= 2 && !farEnough(points.back(), points.front(), minDistance)) points.pop_back();
    return points.size() != before;
}

// One pass dropping points on the line through their kept neighbours. Checking each point against
// the last kept one removes a whole straight run in a single pass.
bool dropCollinearPoints(std::vector<glm::vec2>& points, float tolerance) {
    const std::size_t before = points.size();
    if (before < 3) return false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < before; ++i) {
        const glm::vec2& previous = kept == 0 ? points.back() : points[kept - 1];
        // Past the end the next neighbour is the first kept point, which is where points[0] now is.
        const glm::vec2& next = points[(i + 1) % before];
        if (!onLine(previous, points[i], next, tolerance)) points[kept++] = points[i];
    }
    points.resize(kept);
    // The first point was judged against the old last point; recheck the seam.
    while (points.size() >= 3 &&
           onLine(points[points.size() - 2], points.back(), points.front(), tolerance)) {
        points.pop_back();
    }
    while (points.size() >= 3 && onLine(points.back(), points.front(), points[1], tolerance)) {
        points.erase(points.begin());
    }
    return points.size() != before;
}

// Even-odd ray test; the caller picks a point that is not on the other ring.
bool insideRing(const glm::vec2& p, const std::vector<glm::vec2>& ring) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const glm::vec2& a = ring[i];
        const glm::vec2& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

// The midpoint of a ring's longest edge: unlike a vertex, it is very unlikely to lie on another
// ring, even where rings touch at a point.
glm::vec2 probePoint(const std::vector<glm::vec2>& ring) {
    std::size_t best = 0;
    float bestLength = -1.f;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const glm::vec2 d = ring[(i + 1) % ring.size()] - ring[i];
        const float length = d.x * d.x + d.y * d.y;
        if (length > bestLength) {
            bestLength = length;
            best = i;
        }
    }
    return (ring[best] + ring[(best + 1) % ring.size()]) * 0.5f;
}

}  // namespace

double ChainPathSanitizer::signedArea(std::span<const glm::vec2> path) {
    double a = 0.0;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        a += (double(path[j].x) + path[i].x) * (double(path[j].y) - path[i].y);
    }
    return path.size() < 3 ? 0.0 : -a * 0.5;
}

std::vector<glm::vec2> ChainPathSanitizer::sanitize(std::span<const glm::vec2> path, Winding winding,
                                                    float minDistance) {
    if (!(minDistance >= 0.f) || !std::isfinite(minDistance)) minDistance = kLinearSlop;
    std::vector<glm::vec2> points;
    points.reserve(path.size());
    for (const glm::vec2& p : path) {
        if (finite(p)) points.push_back(p);
    }

    // Dropping a collinear point can bring two points together (the far end of a spike) and dropping
    // a close point can make a run collinear, so repeat until neither changes anything. Every round
    // that goes on removes points, so this ends.
    const float tolerance = minDistance * 0.05f;
    bool changed = true;
    while (changed && points.size() >= 3) {
        changed = dropClosePoints(points, minDistance);
        changed = dropCollinearPoints(points, tolerance) || changed;
    }

    const double area = signedArea(points);
    if (points.size() < 3 || std::abs(area) <= double(minDistance) * minDistance || !std::isfinite(area)) {
        return {};
    }
    if ((area > 0.0) != (winding == Winding::CounterClockwise)) std::reverse(points.begin(), points.end());
    return points;
}

std::vector<std::vector<glm::vec2>> ChainPathSanitizer::sanitizeNested(
    const std::vector<std::vector<glm::vec2>>& paths, float minDistance) {
    std::vector<std::vector<glm::vec2>> usable;
    usable.reserve(paths.size());
    for (const auto& path : paths) {
        // Clean first (with whatever winding) so the nesting test runs on finite, non-degenerate rings.
        auto cleaned = sanitize(path, Winding::CounterClockwise, minDistance);
        if (!cleaned.empty()) usable.push_back(std::move(cleaned));
    }
    for (std::size_t i = 0; i < usable.size(); ++i) {
        const glm::vec2 probe = probePoint(usable[i]);
        int depth = 0;
        for (std::size_t j = 0; j < usable.size(); ++j) {
            if (j != i && insideRing(probe, usable[j])) ++depth;
        }
        if (depth % 2 == 1) std::reverse(usable[i].begin(), usable[i].end());
    }
    return usable;
}

bool ChainPathSanitizer::isValidLoop(std::span<const glm::vec2> path, float minDistance) {
    if (path.size() < 3) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!finite(path[i])) return false;
        if (!farEnough(path[i], path[(i + 1) % path.size()], minDistance)) return false;
    }
    return true;
}

}  // namespace engine

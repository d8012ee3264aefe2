#include "game/data/OutlineCheck.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

struct Point {
    double x;
    double y;
};

Point At(std::span<const glm::vec2> points, std::size_t i) {
    const glm::vec2& p = points[i % points.size()];
    return {p.x, p.y};
}

double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int Sign(double value) {
    return (value > 0.0) - (value < 0.0);
}

bool OnSegment(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Closed segments ab and cd share at least one point. Authored coordinates are floats, so the doubles here
// hold every product exactly enough for the sign tests to be right.
bool SegmentsMeet(Point a, Point b, Point c, Point d) {
    const int d1 = Sign(Cross(c, d, a));
    const int d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c));
    const int d4 = Sign(Cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    if (d1 == 0 && OnSegment(c, d, a)) return true;
    if (d2 == 0 && OnSegment(c, d, b)) return true;
    if (d3 == 0 && OnSegment(a, b, c)) return true;
    if (d4 == 0 && OnSegment(a, b, d)) return true;
    return false;
}

}  // namespace

std::optional<std::string> OutlineCheck::SimpleProblem(std::span<const glm::vec2> outline) {
    const std::size_t n = outline.size();
    if (n < 3) return "an outline needs at least 3 points, found " + std::to_string(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = At(outline, i);
        const Point b = At(outline, i + 1);
        if (a.x == b.x && a.y == b.y) {
            return "points " + std::to_string(i) + " and " + std::to_string((i + 1) % n) + " coincide";
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = At(outline, i);
        const Point b = At(outline, i + 1);
        // Neighbouring edges share a point by construction; they are wrong only when they fold back over each
        // other, i.e. the next edge's far end lies on this edge.
        const Point next = At(outline, i + 2);
        if (Sign(Cross(a, b, next)) == 0 && OnSegment(a, b, next)) {
            return "edges " + std::to_string(i) + " and " + std::to_string((i + 1) % n) + " fold back";
        }
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge is the first edge's neighbour
            if (SegmentsMeet(a, b, At(outline, j), At(outline, j + 1))) {
                return "the outline crosses itself (edges " + std::to_string(i) + " and " +
                       std::to_string(j) + ")";
            }
        }
    }
    if (std::abs(SignedArea(outline)) <= 0.0) return "the outline encloses no area";
    return std::nullopt;
}

bool OutlineCheck::EdgesMeet(std::span<const glm::vec2> a, std::span<const glm::vec2> b) {
    if (a.empty() || b.empty()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (SegmentsMeet(At(a, i), At(a, i + 1), At(b, j), At(b, j + 1))) return true;
        }
    }
    return false;
}

bool OutlineCheck::Contains(std::span<const glm::vec2> polygon, glm::vec2 point) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y)) {
            const double x =
                a.x + (static_cast<double>(point.y) - a.y) * (b.x - a.x) / (static_cast<double>(b.y) - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

double OutlineCheck::SignedArea(std::span<const glm::vec2> outline) {
    double twice = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = At(outline, i);
        const Point b = At(outline, i + 1);
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

}  // namespace Game

#include "game/data/OutlineCheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The bounding box of an edge, for the sweep below.
struct EdgeBox {
    std::size_t index;
    int polygon;  // which of the polygons checked together the edge belongs to
    double minX, maxX, minY, maxY;
};

void AddEdges(std::span<const glm::vec2> points, int polygon, std::vector<EdgeBox>& boxes) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = At(points, i);
        const Point b = At(points, i + 1);
        boxes.push_back(
            {i, polygon, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
    }
}

// Calls visit(first, second) for every pair of edges whose closed bounding boxes overlap, the only pairs
// that can meet, until visit returns false. A sweep along x: authored outlines have up to thousands of
// points, and checking every pair of their edges was most of the time the game took to read its enemies.
template <class Visit>
void ForOverlappingBoxes(std::vector<EdgeBox>& boxes, Visit visit) {
    std::sort(boxes.begin(), boxes.end(), [](const EdgeBox& l, const EdgeBox& r) { return l.minX < r.minX; });
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const EdgeBox& first = boxes[k];
        for (std::size_t l = k + 1; l < boxes.size() && boxes[l].minX <= first.maxX; ++l) {
            const EdgeBox& second = boxes[l];
            if (second.maxY < first.minY || first.maxY < second.minY) continue;
            if (!visit(first, second)) return;
        }
    }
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
    // The problem reported is the first in edge order: a fold at edge i comes before a crossing of edge i
    // with a later edge, crossings by their first edge and then their second.
    std::size_t foldAt = n;
    for (std::size_t i = 0; i < n && foldAt == n; ++i) {
        // Neighbouring edges share a point by construction; they are wrong only when they fold back over each
        // other, i.e. the next edge's far end lies on this edge.
        const Point a = At(outline, i);
        const Point b = At(outline, i + 1);
        const Point next = At(outline, i + 2);
        if (Sign(Cross(a, b, next)) == 0 && OnSegment(a, b, next)) foldAt = i;
    }
    std::size_t crossI = n, crossJ = n;
    std::vector<EdgeBox> boxes;
    boxes.reserve(n);
    AddEdges(outline, 0, boxes);
    ForOverlappingBoxes(boxes, [&](const EdgeBox& first, const EdgeBox& second) {
        const std::size_t i = std::min(first.index, second.index);
        const std::size_t j = std::max(first.index, second.index);
        if (j == i + 1 || (i == 0 && j == n - 1)) return true;  // neighbours share their common point
        if (i > crossI || (i == crossI && j > crossJ)) return true;
        if (SegmentsMeet(At(outline, i), At(outline, i + 1), At(outline, j), At(outline, j + 1))) {
            crossI = i;
            crossJ = j;
        }
        return true;
    });
    if (foldAt < n && foldAt <= crossI) {
        return "edges " + std::to_string(foldAt) + " and " + std::to_string((foldAt + 1) % n) + " fold back";
    }
    if (crossI < n) {
        return "the outline crosses itself (edges " + std::to_string(crossI) + " and " +
               std::to_string(crossJ) + ")";
    }
    if (std::abs(SignedArea(outline)) <= 0.0) return "the outline encloses no area";
    return std::nullopt;
}

bool OutlineCheck::EdgesMeet(std::span<const glm::vec2> a, std::span<const glm::vec2> b) {
    if (a.empty() || b.empty()) return false;
    std::vector<EdgeBox> boxes;
    boxes.reserve(a.size() + b.size());
    AddEdges(a, 0, boxes);
    AddEdges(b, 1, boxes);
    bool meet = false;
    ForOverlappingBoxes(boxes, [&](const EdgeBox& first, const EdgeBox& second) {
        if (first.polygon == second.polygon) return true;
        const EdgeBox& ofA = first.polygon == 0 ? first : second;
        const EdgeBox& ofB = first.polygon == 0 ? second : first;
        meet = SegmentsMeet(At(a, ofA.index), At(a, ofA.index + 1), At(b, ofB.index), At(b, ofB.index + 1));
        return !meet;
    });
    return meet;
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

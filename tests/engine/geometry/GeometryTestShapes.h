/*
 * Builds integer rings for the geometry tests, and copies of them with the winding reversed or
 * another start point.
 */
#pragma once
// Small integer shapes for the geometry tests.
#include <algorithm>
#include <cmath>

#include "engine/geometry/IntPath.h"

namespace engine::testing {

inline IntPath Rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline IntPath Reversed(IntPath path) {
    std::reverse(path.begin(), path.end());
    return path;
}

inline IntPath RotatedStart(IntPath path, std::size_t by) {
    // The modulo accepts a start index past the end but needs a non-empty path.
    std::rotate(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(by % path.size()), path.end());
    return path;
}

inline IntPath Circle(std::int64_t cx, std::int64_t cy, double radius, int points) {
    IntPath path;
    for (int i = 0; i < points; ++i) {
        // Stops one step short of a full turn, so the first point isn't repeated.
        const double t = 2.0 * 3.14159265358979 * i / points;
        path.emplace_back(cx + std::llround(radius * std::cos(t)), cy + std::llround(radius * std::sin(t)));
    }
    return path;
}

}  // namespace engine::testing

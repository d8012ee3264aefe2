#pragma once
#include <algorithm>

namespace engine {

// An axis-aligned rectangle: position of its minimum corner and its size. Used both for normalized
// camera viewports (origin bottom left) and for pixel rectangles on the render target (origin top left);
// each use says which.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool contains(float px, float py) const {
        return px >= x && px < xMax() && py >= y && py < yMax();
    }
    constexpr bool empty() const { return !(width > 0.f) || !(height > 0.f); }
    constexpr bool operator==(const Rect&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static constexpr Rect intersection(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine

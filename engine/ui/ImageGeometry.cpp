/*
 * Turns image rectangles into coloured, textured triangles. linearFillRect and fitAspect only
 * compute rectangles: the one to keep and the one to fill. quad clips to the kept part and also
 * serves rounded, for its cells, and radial360, for a full turn; a partial turn is a fan around
 * the centre.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Where the ray from the centre at angle a meets the square [-1, 1]^2.
glm::vec2 onSquare(float a) {
    // Dividing by the larger component puts it at 1 or -1: 45 degrees gives (1, 1). One of the two
    // is at least about 0.7, so the divisor is never zero.
    const glm::vec2 d(std::cos(a), std::sin(a));
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void ImageGeometry::quad(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color,
                         const Rect& keep) {
    const Rect part = Rect::intersection(rect, keep);
    if (part.empty() || rect.empty()) return;
    const float u0 = (part.x - rect.x) / rect.width, u1 = (part.xMax() - rect.x) / rect.width;
    // With the whole texture and only the bottom half kept, v runs from 0 to 0.5, which gives uv y
    // 0.5 and height 0.5: the texture's lower half.
    const float v0 = (part.y - rect.y) / rect.height, v1 = (part.yMax() - rect.y) / rect.height;
    // uv rows grow downwards while the rectangle's y grows upwards.
    const Rect partUv{lerp(uv.x, uv.xMax(), u0), lerp(uv.yMax(), uv.y, v1), (u1 - u0) * uv.width,
                      (v1 - v0) * uv.height};
    mesh.quad(part, color, partUv);
}

void ImageGeometry::rounded(UiMesh& mesh, const Rect& rect, float radius, const Color& color,
                            const Rect& keep) {
    if (rect.empty()) return;
    // A larger radius would make opposite corners overlap and give the middle cells negative
    // sizes.
    radius = std::clamp(radius, 0.f, std::min(rect.width, rect.height) * 0.5f);
    // Nine cells: the corners take the disc's quarters, the edges stretch its middle, the centre its core.
    const float xs[4] = {rect.x, rect.x + radius, rect.xMax() - radius, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + radius, rect.yMax() - radius, rect.yMax()};
    const float us[4] = {0.f, 0.5f, 0.5f, 1.f};
    // Falls while ys rises, because the top of the disc texture is at v 0.
    const float vs[4] = {1.f, 0.5f, 0.5f, 0.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // A radius of half the width leaves no middle column, and a radius of 0 leaves only
            // the centre cell.
            if (cell.empty()) continue;
            const Rect uv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            // Each cell is clipped by itself, so a partial fill cuts straight through the rounded
            // shape without moving its corners.
            quad(mesh, cell, uv, color, keep);
        }
}

void ImageGeometry::radial360(UiMesh& mesh, const Rect& rect, const Rect& uv, float fill, FillOrigin origin,
                              bool clockwise, const Color& color) {
    // The negated test also rejects a NaN fill.
    if (rect.empty() || !(fill > 0.f)) return;
    if (fill >= 1.f) {
        quad(mesh, rect, uv, color, rect);
        return;
    }
    constexpr float kPi = glm::pi<float>();
    // Bottom, right, top, left as angles counter-clockwise from the right.
    static constexpr float kStart[4] = {-kPi * 0.5f, 0.f, kPi * 0.5f, kPi};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = fill * 2.f * kPi;
    const float dir = clockwise ? -1.f : 1.f;

    const glm::vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
    // Takes points of the square [-1, 1]^2 and stretches them to the rectangle, which is why the
    // angles ignore its real proportions.
    const auto vertex = [&](const glm::vec2& p) {
        const glm::vec2 t = (p + 1.f) * 0.5f;  // 0..1 across the rectangle, y up
        return mesh.add(centre + p * half, color, {lerp(uv.x, uv.xMax(), t.x), lerp(uv.yMax(), uv.y, t.y)});
    };
    const int c = vertex(glm::vec2(0.f));
    int previous = vertex(onSquare(start));
    // Corners lie at odd multiples of 45 degrees; walk those the sweep passes, then end on the hand.
    const float quarter = kPi * 0.5f;
    // Gives the nearest corner at or below the start angle. From the top, 90 degrees, that is 45,
    // right for clockwise; counter-clockwise steps on to 135.
    float corner = kPi * 0.25f + quarter * std::floor((start - kPi * 0.25f) / quarter);
    if (!clockwise) corner += quarter;
    if (clockwise && corner >= start) corner -= quarter;
    // Half a turn clockwise from the top passes the corners at 45 and -45 degrees and stops before
    // -135, which is 225 away; the closing triangle ends at -90.
    for (; std::abs(corner - start) < sweep; corner += dir * quarter) {
        const int next = vertex(onSquare(corner));
        mesh.triangle(c, previous, next);
        previous = next;
    }
    mesh.triangle(c, previous, vertex(onSquare(start + dir * sweep)));
}

// An origin other than 1 fills from the left or bottom, and a radial method returns the whole
// rectangle.
Rect ImageGeometry::linearFillRect(const Rect& rect, FillMethod method, FillOrigin origin, float fill) {
    fill = std::clamp(std::isfinite(fill) ? fill : 0.f, 0.f, 1.f);
    Rect keep = rect;
    if (method == FillMethod::Horizontal) {
        keep.width = rect.width * fill;
        // A quarter fill from the right of a rectangle at x 0, 100 wide, keeps 25 units from x 75.
        if (origin == 1) keep.x = rect.xMax() - keep.width;
    } else if (method == FillMethod::Vertical) {
        keep.height = rect.height * fill;
        if (origin == 1) keep.y = rect.yMax() - keep.height;
    }
    return keep;
}

Rect ImageGeometry::fitAspect(const Rect& rect, float aspect, const glm::vec2& pivot) {
    if (rect.empty() || !(aspect > 0.f) || !std::isfinite(aspect)) return rect;
    Rect out = rect;
    // Too wide, so the width shrinks: 200 x 100 at aspect 1 becomes 100 x 100, moved 50 to the
    // right by a pivot of 0.5.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x = rect.x + (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y = rect.y + (rect.height - out.height) * pivot.y;
    }
    return out;
}

float ImageGeometry::area(const UiMesh& mesh) {
    float total = 0.f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
        const glm::vec2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
        const glm::vec2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
        // Absolute because clockwise and counter-clockwise fans wind opposite ways; overlapping
        // triangles are counted twice.
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return total;
}

}  // namespace engine

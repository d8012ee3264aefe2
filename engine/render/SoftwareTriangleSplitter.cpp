#include "engine/render/SoftwareTriangleSplitter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

double doubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                    double(b.position.y - a.position.y) * double(c.position.x - a.position.x));
}

double doubledArea(const std::vector<SDL_Vertex>& v, const int* t) {
    return doubledArea(v[std::size_t(t[0])], v[std::size_t(t[1])], v[std::size_t(t[2])]);
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

float axisOf(const SDL_FPoint& p, int axis) {
    return axis == 0 ? p.x : p.y;
}

Uint8 lerpByte(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(float(a) + (float(b) - float(a)) * t));
}

// The point where the segment crosses axis = limit. The ends are put in a fixed order first, so the
// two triangles sharing an edge get bit-identical points.
SDL_Vertex crossing(SDL_Vertex a, SDL_Vertex b, int axis, float limit) {
    if (std::make_pair(a.position.x, a.position.y) > std::make_pair(b.position.x, b.position.y))
        std::swap(a, b);
    const float da = axisOf(a.position, axis), db = axisOf(b.position, axis);
    const float t = db != da ? (limit - da) / (db - da) : 0.f;
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    (axis == 0 ? v.position.x : v.position.y) = limit;
    v.color = {lerpByte(a.color.r, b.color.r, t), lerpByte(a.color.g, b.color.g, t),
               lerpByte(a.color.b, b.color.b, t), lerpByte(a.color.a, b.color.a, t)};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

// Keeps the part of the convex polygon on one side of axis = limit (Sutherland–Hodgman).
void clipSide(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& spare, int axis, float limit,
              bool keepAbove) {
    spare.clear();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % n];
        const float da = keepAbove ? axisOf(a.position, axis) - limit : limit - axisOf(a.position, axis);
        const float db = keepAbove ? axisOf(b.position, axis) - limit : limit - axisOf(b.position, axis);
        if (da >= 0.f) spare.push_back(a);
        if ((da > 0.f && db < 0.f) || (da < 0.f && db > 0.f)) spare.push_back(crossing(a, b, axis, limit));
    }
    polygon.swap(spare);
}

// Cuts the triangle along the grid lines crossing it and appends the pieces as triangle fans.
void cutAlongGrid(std::vector<SDL_Vertex>& vertices, std::vector<int>& out, const int* tri, float cell) {
    const SDL_Vertex corners[3] = {vertices[std::size_t(tri[0])], vertices[std::size_t(tri[1])],
                                   vertices[std::size_t(tri[2])]};
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (const SDL_Vertex& c : corners) {
        minX = std::min(minX, c.position.x), maxX = std::max(maxX, c.position.x);
        minY = std::min(minY, c.position.y), maxY = std::max(maxY, c.position.y);
    }
    const long firstColumn = long(std::floor(minX / cell)), lastColumn = long(std::floor(maxX / cell));
    const long firstRow = long(std::floor(minY / cell)), lastRow = long(std::floor(maxY / cell));
    if (firstColumn == lastColumn && firstRow == lastRow) {
        out.insert(out.end(), tri, tri + 3);
        return;
    }
    std::vector<SDL_Vertex> column, piece, spare;
    for (long cx = firstColumn; cx <= lastColumn; ++cx) {
        // Columns first, then rows within each column: every triangle cuts a shared edge in the same
        // order, so the pieces of that edge meet at the same points.
        column.assign(corners, corners + 3);
        if (cx > firstColumn) clipSide(column, spare, 0, float(cx) * cell, true);
        if (cx < lastColumn) clipSide(column, spare, 0, float(cx + 1) * cell, false);
        if (column.size() < 3) continue;
        for (long cy = firstRow; cy <= lastRow; ++cy) {
            piece = column;
            if (cy > firstRow) clipSide(piece, spare, 1, float(cy) * cell, true);
            if (cy < lastRow) clipSide(piece, spare, 1, float(cy + 1) * cell, false);
            if (piece.size() < 3) continue;
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), piece.begin(), piece.end());
            for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k)
                out.insert(out.end(), {base, base + k, base + k + 1});
        }
    }
}

// SDL only takes the direct path for a rectangle written from its top-left corner clockwise on
// screen (top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left); other
// orders of the same rectangle are rasterised as triangles, overflow included.
void appendCanonicalRect(const std::vector<SDL_Vertex>& vertices, const int* six, std::vector<int>& out) {
    float minX = vertices[std::size_t(six[0])].position.x, minY = vertices[std::size_t(six[0])].position.y;
    for (int k = 1; k < 6; ++k) {
        minX = std::min(minX, vertices[std::size_t(six[k])].position.x);
        minY = std::min(minY, vertices[std::size_t(six[k])].position.y);
    }
    int tl = six[0], tr = six[0], br = six[0], bl = six[0];
    for (int k = 0; k < 6; ++k) {
        const SDL_FPoint& p = vertices[std::size_t(six[k])].position;
        const bool left = p.x == minX, top = p.y == minY;
        (left ? (top ? tl : bl) : (top ? tr : br)) = six[k];
    }
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

}  // namespace

float SoftwareTriangleSplitter::cellSize(int textureSide) {
    // A convex piece inside a cell has at most the cell's area, so a doubled area of 2·cell².
    return std::max(8.f, std::floor(float(std::sqrt(kLimit / (2.0 * std::max(textureSide, 1))))));
}

bool SoftwareTriangleSplitter::formsAxisAlignedRect(const std::vector<SDL_Vertex>& vertices, const int* first,
                                                    const int* second, bool flatTexture) {
    // Two triangles sharing an edge whose four corners sit on two x and two y values, with texture
    // coordinates that follow x and y alone (mirrored ones included: SDL blits those flipped) and one
    // colour throughout.
    std::array<const SDL_Vertex*, 6> v{};
    for (int k = 0; k < 3; ++k) {
        v[std::size_t(k)] = &vertices[std::size_t(first[k])];
        v[std::size_t(k + 3)] = &vertices[std::size_t(second[k])];
    }
    const float x0 = v[0]->position.x, y0 = v[0]->position.y;
    float x1 = x0, y1 = y0;
    for (const SDL_Vertex* p : v) {
        if (p->position.x != x0) x1 = p->position.x;
        if (p->position.y != y0) y1 = p->position.y;
    }
    if (x1 == x0 || y1 == y0) return false;
    float u0 = 0, u1 = 0, w0 = 0, w1 = 0;
    bool seenU0 = false, seenU1 = false, seenV0 = false, seenV1 = false;
    const auto agree = [](bool& seen, float& stored, float value) {
        if (!seen) {
            seen = true;
            stored = value;
            return true;
        }
        return stored == value;
    };
    for (const SDL_Vertex* p : v) {
        if (!sameColor(p->color, v[0]->color)) return false;
        const bool atX0 = p->position.x == x0, atY0 = p->position.y == y0;
        if (!atX0 && p->position.x != x1) return false;
        if (!atY0 && p->position.y != y1) return false;
        if (!(atX0 ? agree(seenU0, u0, p->tex_coord.x) : agree(seenU1, u1, p->tex_coord.x))) return false;
        if (!(atY0 ? agree(seenV0, w0, p->tex_coord.y) : agree(seenV1, w1, p->tex_coord.y))) return false;
    }
    if (!seenU0 || !seenU1 || !seenV0 || !seenV1) return false;
    if (!flatTexture && (u0 == u1 || w0 == w1)) return false;
    // Both triangles must have area: together they then cover the rectangle.
    return doubledArea(*v[0], *v[1], *v[2]) > 0 && doubledArea(*v[3], *v[4], *v[5]) > 0;
}

void SoftwareTriangleSplitter::split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                                     int textureSide) {
    if (textureSide <= 0 || indices.size() < 3) return;
    const double side = textureSide;
    const std::size_t count = indices.size() - indices.size() % 3;
    // Rectangles are found pair by pair; the draw needs the grid only when a large triangle is not one.
    std::vector<bool> inRect(count / 3, false);
    bool anyLarge = false, largeOutsideRects = false;
    for (std::size_t t = 0; t < count; t += 3) {
        if (!inRect[t / 3] && t + 5 < count && formsAxisAlignedRect(vertices, &indices[t], &indices[t + 3]))
            inRect[t / 3] = inRect[t / 3 + 1] = true;
        if (doubledArea(vertices, &indices[t]) * side >= kLimit) {
            anyLarge = true;
            largeOutsideRects = largeOutsideRects || !inRect[t / 3];
        }
    }
    if (!anyLarge) return;
    std::vector<int> out;
    out.reserve(count * 2);
    const float cell = cellSize(textureSide);
    for (std::size_t t = 0; t < count;) {
        if (inRect[t / 3]) {
            appendCanonicalRect(vertices, &indices[t], out);
            t += 6;
            continue;
        }
        // All other triangles of the draw go through the same grid, the small ones too: a neighbour
        // left whole beside a cut triangle would meet it in a T-junction.
        if (largeOutsideRects)
            cutAlongGrid(vertices, out, &indices[t], cell);
        else
            out.insert(out.end(), indices.begin() + std::ptrdiff_t(t),
                       indices.begin() + std::ptrdiff_t(t + 3));
        t += 3;
    }
    indices.swap(out);
}

}  // namespace engine

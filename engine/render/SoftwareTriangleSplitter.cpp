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

Uint8 lerpByte(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((int(a) + int(b) + 1) / 2);
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {lerpByte(a.color.r, b.color.r), lerpByte(a.color.g, b.color.g), lerpByte(a.color.b, b.color.b),
             lerpByte(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float squaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = b.position.x - a.position.x;
    const float dy = b.position.y - a.position.y;
    return dx * dx + dy * dy;
}

// Halves the triangle across its longest edge until each piece is under the limit. Depth is bounded
// (each cut halves the area) so broken input cannot recurse for long.
void emit(std::vector<SDL_Vertex>& vertices, std::vector<int>& out, int a, int b, int c, double side,
          int depth) {
    if (depth >= 24 ||
        doubledArea(vertices[std::size_t(a)], vertices[std::size_t(b)], vertices[std::size_t(c)]) * side <
            SoftwareTriangleSplitter::kLimit) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    std::array<int, 3> t{a, b, c};
    int longest = 0;
    float best = -1.f;
    for (int k = 0; k < 3; ++k) {
        const float l = squaredLength(vertices[std::size_t(t[k])], vertices[std::size_t(t[(k + 1) % 3])]);
        if (l > best) best = l, longest = k;
    }
    const int p = t[longest], q = t[(longest + 1) % 3], r = t[(longest + 2) % 3];
    const SDL_Vertex m = midpoint(vertices[std::size_t(p)], vertices[std::size_t(q)]);
    const int mi = static_cast<int>(vertices.size());
    vertices.push_back(m);
    emit(vertices, out, p, mi, r, side, depth + 1);
    emit(vertices, out, mi, q, r, side, depth + 1);
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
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

bool SoftwareTriangleSplitter::formsAxisAlignedRect(const std::vector<SDL_Vertex>& vertices, const int* first,
                                                    const int* second) {
    // Two triangles sharing an edge whose four corners sit on two x and two y values, with texture
    // coordinates that follow x and y alone and one colour throughout.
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
    // Mirrored texture coordinates are not taken by SDL's direct path either.
    if (!seenU0 || !seenU1 || !seenV0 || !seenV1 || (x1 - x0) * (u1 - u0) <= 0.f ||
        (y1 - y0) * (w1 - w0) <= 0.f)
        return false;
    // Both triangles must have area: together they then cover the rectangle.
    return doubledArea(*v[0], *v[1], *v[2]) > 0 && doubledArea(*v[3], *v[4], *v[5]) > 0;
}

void SoftwareTriangleSplitter::split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                                     int textureSide) {
    if (textureSide <= 0) return;
    const double side = textureSide;
    const bool anyLarge = [&] {
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
            if (doubledArea(vertices[std::size_t(indices[t])], vertices[std::size_t(indices[t + 1])],
                            vertices[std::size_t(indices[t + 2])]) *
                    side >=
                kLimit)
                return true;
        return false;
    }();
    if (!anyLarge) return;
    std::vector<int> out;
    out.reserve(indices.size() * 2);
    std::size_t t = 0;
    while (t + 2 < indices.size()) {
        if (t + 5 < indices.size() && formsAxisAlignedRect(vertices, &indices[t], &indices[t + 3])) {
            appendCanonicalRect(vertices, &indices[t], out);
            t += 6;
            continue;
        }
        emit(vertices, out, indices[t], indices[t + 1], indices[t + 2], side, 0);
        t += 3;
    }
    indices.swap(out);
}

}  // namespace engine

#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

// Triangles a graphic builds in its own space (canvas units, y up) before they are mapped to pixels. Kept by
// the painter and cleared per graphic, so drawing does not allocate once the buffers have grown.
struct UiMesh {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    int add(const glm::vec2& position, const Color& color, const glm::vec2& uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // A rectangle (y up) with the texture's top at its top edge; uv rectangles have the origin at the image's
    // top left.
    void quad(const Rect& r, const Color& color, const Rect& uv = {0.f, 0.f, 1.f, 1.f}) {
        const int a = add({r.x, r.y}, color, {uv.x, uv.yMax()});
        const int b = add({r.x, r.yMax()}, color, {uv.x, uv.y});
        const int c = add({r.xMax(), r.yMax()}, color, {uv.xMax(), uv.y});
        const int d = add({r.xMax(), r.y}, color, {uv.xMax(), uv.yMax()});
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// Triangles in an object's local space: positions plus optional per-vertex normals, texture
// coordinates (origin bottom left, v up) and colours, and three indices per triangle. A plain value:
// copy it, edit it, hand it to a MeshRenderer. Meshes are built from untrusted geometry, so drawing
// skips triangles whose indices are out of range instead of trusting them.
struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;  // empty or one per vertex
    std::vector<glm::vec2> uvs;      // empty or one per vertex
    std::vector<Color> colors;       // empty (white) or one per vertex
    std::vector<int> triangles;      // a multiple of three

    void clear();
    bool empty() const { return vertices.empty() || triangles.size() < 3; }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Every index in range and every attribute array empty or one per vertex.
    bool isValid() const;
    // Axis-aligned bounds of the vertices (both zero for an empty mesh).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    // Face normals averaged per vertex.
    void recalculateNormals();
    // A size.x × size.y rectangle in the XY plane with UVs over the whole texture; pivot (0..1) is the
    // point placed at the origin.
    static Mesh quad(const glm::vec2& size, const glm::vec2& pivot = {0.5f, 0.5f});
};

}  // namespace engine

/*
 * Holds the operations on plain triangle data: checking it, measuring it, deriving normals and
 * building a rectangle. The vertex count is the reference that attribute arrays and triangle
 * indices are checked against.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

bool Mesh::isValid() const {
    const std::size_t n = vertices.size();
    if (triangles.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    return std::all_of(triangles.begin(), triangles.end(),
                       [n](int i) { return i >= 0 && static_cast<std::size_t>(i) < n; });
}

// Starts from the first vertex, not from zero, so a mesh lying wholly away from the origin does
// not get the origin in its bounds.
glm::vec3 Mesh::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.f);
    glm::vec3 m = vertices.front();
    for (const auto& v : vertices) m = glm::min(m, v);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.f);
    glm::vec3 m = vertices.front();
    for (const auto& v : vertices) m = glm::max(m, v);
    return m;
}

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.f));
    const std::size_t n = vertices.size();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // A triangle with an index out of range adds nothing, and the others still count.
        if (a < 0 || b < 0 || c < 0 || static_cast<std::size_t>(std::max({a, b, c})) >= n) continue;
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces weigh more in a shared vertex's normal.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& normal : normals) {
        const float len = glm::length(normal);
        // A flat 2D mesh faces the camera, which looks down +Z.
        normal = len > 0.f ? normal / len : glm::vec3(0.f, 0.f, -1.f);
    }
}

// With size (2, 4) and the default pivot, x runs from -1 to 1 and y from -2 to 2; pivot (0, 0)
// puts the bottom left corner on the origin.
Mesh Mesh::quad(const glm::vec2& size, const glm::vec2& pivot) {
    Mesh m;
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    m.vertices = {{x0, y0, 0.f}, {x1, y0, 0.f}, {x1, y1, 0.f}, {x0, y1, 0.f}};
    m.uvs = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    m.normals.assign(4, glm::vec3(0.f, 0.f, -1.f));
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

}  // namespace engine

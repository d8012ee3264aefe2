#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Game {

// The body's render mesh: a plain triangle list, three unshared vertices per triangle.
struct MeshData {
    std::vector<glm::vec3> vertices;  // mesh units, depth 0
    std::vector<int> indices;         // 0, 1, 2, ... three per triangle
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;

    void Clear() {
        vertices.clear();
        indices.clear();
        normals.clear();
        uvs.clear();
    }
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Game

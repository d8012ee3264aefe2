#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace Game {

// An authored outline: points in outline order (the enemy body turns them into a polygon as they stand) and,
// point for point, a planar texture mapping of them (the body estimates the mapping back from them).
struct SourceMesh {
    std::vector<glm::vec2> vertices;
    std::vector<glm::vec2> uvs;
};

}  // namespace Game

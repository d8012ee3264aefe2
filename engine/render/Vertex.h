#pragma once
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

// A vertex on the render target: position in pixels (origin top left), colour (multiplies the
// texture), texture coordinates with the origin at the image's top left.
struct Vertex2D {
    glm::vec2 position{0.f};
    Color color;
    glm::vec2 uv{0.f};
};

// A vertex in the world, before projection: texture coordinates have the origin at the image's bottom
// left (v up), as meshes and authored UVs are written.
struct WorldVertex {
    glm::vec3 position{0.f};
    Color color;
    glm::vec2 uv{0.f};
};

}  // namespace engine

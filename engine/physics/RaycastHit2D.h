#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Collider2D;

// The nearest collider a ray met. Valid until the collider is next rebuilt or destroyed.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.f};
    glm::vec2 normal{0.f};
    float distance = 0.f;
    // Share of the ray's length travelled before the hit, in [0, 1].
    float fraction = 0.f;
};

}  // namespace engine

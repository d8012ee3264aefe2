#pragma once
#include <glm/vec2.hpp>

namespace engine {

// One point where two colliders touch, in world space. The normal points from the other
// collider towards the one being told (a ball resting on the ground hears an upward normal).
struct ContactPoint2D {
    glm::vec2 point{0.f};
    glm::vec2 normal{0.f};
    // Negative while the shapes overlap.
    float separation = 0.f;
};

}  // namespace engine

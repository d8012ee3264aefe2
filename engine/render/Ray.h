#pragma once
#include <glm/glm.hpp>

namespace engine {

// A half-line from origin along a unit direction.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
    // Where the ray crosses the plane z = planeZ (the game's world plane), if it does ahead of its origin.
    bool intersectPlaneZ(float planeZ, glm::vec3& hit) const {
        if (direction.z > -1e-6f && direction.z < 1e-6f) return false;
        const float t = (planeZ - origin.z) / direction.z;
        if (t < 0.f) return false;
        hit = getPoint(t);
        return true;
    }
};

}  // namespace engine

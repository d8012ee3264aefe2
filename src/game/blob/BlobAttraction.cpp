/*
 * Applies one physics step of attraction as two forces: a brake on velocity that misses the
 * centre, then a pull that grows with distance.
 */
#include "game/blob/BlobAttraction.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody2D.h"

namespace Game {

glm::vec2 BlobAttraction::Normalize(glm::vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > kNormalizeEpsilon ? v / length : glm::vec2(0.f);
}

glm::vec2 BlobAttraction::Step(engine::Rigidbody2D& body, glm::vec2 center, float attractionForce,
                               float dampingFactor, float fixedDeltaTime) {
    const glm::vec2 d = center - body.position();
    const float dist2 = glm::dot(d, d);
    const glm::vec2 velocity = body.velocity();
    const glm::vec2 u = Normalize(d);
    const glm::vec2 w = Normalize(velocity);
    // Flying straight in gives no brake; flying sideways at distance 2 gives dampingFactor / 4.
    // The floor of 1 keeps k finite at the centre.
    const float k = (1.f - std::clamp(glm::dot(u, w), 0.f, 1.f)) * dampingFactor / std::max(dist2, 1.f);
    body.addForce(-velocity * k);
    const glm::vec2 pull = d * attractionForce;
    body.addForce(pull * fixedDeltaTime);
    return pull;
}

}  // namespace Game

#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Rigidbody2D;
}

namespace Game {

// The pull of the enemy on an attracted body, applied once per physics step. Blobs and the prediction body
// share it, so that the predicted path is the flight a blob really takes.
class BlobAttraction {
  public:
    // Below this length a vector has no direction.
    static constexpr float kNormalizeEpsilon = 0.00001f;

    // Damps the velocity where it does not head for `center` (strongest across or away from it, weaker with
    // the square of the distance beyond one unit) and pulls towards `center` linearly with the distance.
    // Returns the pull, d × attractionForce.
    static glm::vec2 Step(engine::Rigidbody2D& body, glm::vec2 center, float attractionForce,
                          float dampingFactor, float fixedDeltaTime);

    // The unit vector, or zero when the length is at most kNormalizeEpsilon.
    static glm::vec2 Normalize(glm::vec2 v);
};

}  // namespace Game

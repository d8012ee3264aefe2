#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// Drops the points of a closed outline that lie within `tolerance` of the outline without them
// (Douglas-Peucker on a loop). Carved outlines come with many points on smooth runs; each edge
// of a chain loop is a shape of its own in the physics engine's broad phase, and a small body
// resting on a dense outline touches a dozen of them, every one a contact to solve each step.
// A tolerance below the physics engine's collision skin changes nothing a body can feel.
class LoopSimplifier2D {
  public:
    static std::vector<glm::vec2> simplify(const std::vector<glm::vec2>& loop, float tolerance);
};

}  // namespace engine

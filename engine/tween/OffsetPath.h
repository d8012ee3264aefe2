#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// An oscillation around a rest position: evenly timed waypoints that start and end at zero offset, eased in
// and out at each waypoint so the motion swings rather than zigzags. Punches and shakes are such paths,
// which is why both always come back exactly to where they started.
class OffsetPath {
  public:
    // A punch towards `direction` that swings back past the start (by `elasticity`, 0..1) and decays;
    // `vibrato` swings per second.
    static OffsetPath punch(glm::vec3 direction, float duration, int vibrato, float elasticity);
    // Random jolts within `strength` (per axis), each roughly opposite to the previous one; `randomness`
    // (degrees, 0..180) is how far a jolt may stray from straight back, 0 shakes along one line. With
    // `fadeOut` the jolts shrink to nothing. `random01` yields uniform numbers in [0, 1]; all of them are
    // drawn here, so the same generator state gives the same shake.
    static OffsetPath shake(glm::vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                            const std::function<float()>& random01);

    // Offset at progress t (clamped to [0, 1]).
    glm::vec3 evaluate(float t) const;
    const std::vector<glm::vec3>& points() const { return points_; }

  private:
    explicit OffsetPath(std::vector<glm::vec3> points) : points_(std::move(points)) {}

    std::vector<glm::vec3> points_;
};

}  // namespace engine

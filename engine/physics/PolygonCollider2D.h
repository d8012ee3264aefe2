#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A solid region bounded by closed paths: outer outlines and the holes inside them, told apart
// by even-odd nesting, in any winding. Each path becomes one chain loop in the physics world
// (one-sided, so its solid side must face out; the winding is fixed here). Paths are untrusted:
// points that are not finite, closer together than the physics engine tolerates (around the
// closing edge too), collinear runs and paths left with fewer than three points are cleaned
// away before the physics engine sees them, so no path can abort the game; a path with nothing
// usable left simply has no shape. Loops have no mass and do not collide with each other:
// this collider suits static and kinematic bodies (an enemy, the ground).
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
  public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Grows with empty paths or drops the last ones.
    void setPathCount(int count);
    // The path as given (before cleaning); empty for an index out of range.
    const std::vector<glm::vec2>& getPath(int index) const;
    // Sets path `index`, adding empty paths up to it. Returns false for a negative index.
    bool setPath(int index, std::span<const glm::vec2> points);
    // The first path.
    const std::vector<glm::vec2>& points() const { return getPath(0); }
    void setPoints(std::span<const glm::vec2> points);
    int totalPointCount() const;

  protected:
    void buildShapes(FixtureBuilder2D& builder) const override;

  private:
    std::vector<std::vector<glm::vec2>> paths_;
};

}  // namespace engine

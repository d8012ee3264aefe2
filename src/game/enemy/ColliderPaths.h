#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "game/enemy/BodyPiece.h"

namespace Game {

// The body's collider outlines: one path per kept piece (outer outlines and holes alike) in map
// order, in mesh units. Rebuilding a physics chain is costly, so this also tells which paths differ
// from the ones at the same index before.
class ColliderPaths {
  public:
    void Generate(const PieceMap& pieces, float kPrecision);

    const std::vector<std::vector<glm::vec2>>& Paths() const { return _paths; }
    // Per path of the last Generate: true if it is not the path that had this index before.
    const std::vector<bool>& Changed() const { return _changed; }

  private:
    std::vector<std::vector<glm::vec2>> _paths;
    std::vector<std::uint64_t> _ids;
    std::vector<bool> _changed;
};

}  // namespace Game

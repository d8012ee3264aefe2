#pragma once
#include <cstdint>

#include "engine/geometry/IntPolyTree.h"
#include "game/enemy/BodyPiece.h"

namespace Game {

// Decides which rings of a clipping result the body keeps, and measures them.
class PolygonTreeWalker {
  public:
    // Smaller outer pieces (0.07 square mesh units at the default precision) are crumbs and fall away.
    static constexpr double kMinKeptArea = 70000.0;

    // Walks the tree depth-first and appends the kept pieces to `map`, in walk order, giving each a
    // fresh id from `nextId`. A ring is kept when its area exceeds kMinKeptArea or is negative (every
    // hole stays); a hole is attached to its outer outline if that one was kept; an outer outline
    // inside a hole (an island) is dropped again, though its area still counts this once. Returns
    // the summed area of the kept rings, islands included.
    static double Walk(engine::IntPolyTree tree, PieceMap& map, std::uint64_t& nextId);
};

}  // namespace Game

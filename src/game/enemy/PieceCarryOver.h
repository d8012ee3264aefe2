#pragma once
#include "game/enemy/BodyPiece.h"

namespace Game {

// Carries what can be kept from the pieces before a cut over to the pieces after it. A ring that
// comes out of the clipper exactly as it went in (whatever vertex it starts at) keeps its id; an
// outline that comes out with exactly the same holes keeps its triangles; a changed outline takes
// over the triangulator of the old outline it shares most vertices with, which then redoes only
// the part near the cut. None of this changes the result, only what it costs.
class PieceCarryOver {
  public:
    static void Apply(const PieceMap& previous, PieceMap& fresh);
};

}  // namespace Game

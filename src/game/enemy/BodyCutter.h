#pragma once
#include <cstdint>
#include <span>

#include "engine/geometry/IntPath.h"
#include "game/enemy/BodyPiece.h"

namespace Game {

// Subtracts a cut from the body and keeps what is left (see PolygonTreeWalker for what is kept).
//
// The whole body always goes through the clipper: its output for one piece depends, by a unit here
// and there, on every other ring it is given (edges are rounded at every ring's vertices), and
// clipping its own output again can regroup rings that touch. Skipping pieces away from the cut
// would therefore drift from the shape the full clip gives. What is saved instead is the work after
// the clip (see PieceCarryOver).
class BodyCutter {
  public:
    struct Result {
        PieceMap pieces;
        double area = 0.0;
        bool clipped = true;  // false if the clipper rejected the input: the pieces are unchanged
    };

    explicit BodyCutter(bool reuseUnchanged = true) : _reuseUnchanged(reuseUnchanged) {}

    // Off: every piece gets a new id and is triangulated again (the reference the reuse is checked
    // against).
    void SetReuseUnchanged(bool reuse) { _reuseUnchanged = reuse; }

    // Clips raw outlines (as read from the source mesh) minus the cut.
    Result CutOutlines(std::span<const engine::IntPath* const> outlines, const engine::IntPath& cut,
                       std::uint64_t& nextId) const;

    // Clips the current pieces minus the cut.
    Result Cut(const PieceMap& pieces, const engine::IntPath& cut, std::uint64_t& nextId) const;

  private:
    bool _reuseUnchanged;
};

}  // namespace Game

/*
 * Subtracts a cut from the body: the clipper turns outlines into a polygon tree, and the walker
 * turns that tree into pieces and their total area. Cut sends the current contours down the same
 * path as CutOutlines, then lets the carry-over step match old pieces with new ones.
 */
#include "game/enemy/BodyCutter.h"

#include <vector>

#include "engine/geometry/PolygonClipper.h"
#include "game/enemy/PieceCarryOver.h"
#include "game/enemy/PolygonTreeWalker.h"

namespace Game {

BodyCutter::Result BodyCutter::CutOutlines(std::span<const engine::IntPath* const> outlines,
                                           const engine::IntPath& cut, std::uint64_t& nextId) const {
    Result result;
    auto tree = engine::PolygonClipper::difference(outlines, cut);
    if (!tree) {
        result.clipped = false;
        return result;
    }
    result.area = PolygonTreeWalker::Walk(std::move(*tree), result.pieces, nextId);
    return result;
}

BodyCutter::Result BodyCutter::Cut(const PieceMap& pieces, const engine::IntPath& cut,
                                   std::uint64_t& nextId) const {
    std::vector<const engine::IntPath*> outlines;
    outlines.reserve(pieces.size());
    for (const BodyPiece& piece : pieces) outlines.push_back(&piece.contour);
    Result result = CutOutlines(outlines, cut, nextId);
    if (!result.clipped) {
        // The clipper gave no tree, so the area is summed again from the old pieces. Holes count
        // negative: 100 and -20 give 80.
        result.pieces = pieces;
        for (const BodyPiece& piece : pieces) result.area += piece.area;
        return result;
    }
    if (_reuseUnchanged) PieceCarryOver::Apply(pieces, result.pieces);
    return result;
}

}  // namespace Game

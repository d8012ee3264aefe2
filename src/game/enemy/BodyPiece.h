#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry/IntPath.h"
#include "engine/geometry/Triangulator.h"

namespace Game {

// One kept ring of the body: an outer outline (with the holes attached to it) or a hole.
struct BodyPiece {
    engine::IntPath contour;
    double area = 0.0;  // signed, in fixed-point units squared: outer outlines positive, holes negative
    bool isHole = false;
    int parent = -1;         // a hole attached to a kept outer outline: that outline's index in the map
    std::vector<int> holes;  // an outer outline: the indices of its attached holes in the map
    std::uint64_t id = 0;    // kept while the ring comes out of the clipper unchanged, new otherwise
    // Outer outlines: the triangulation of the outline with its holes, once computed. Shared so that
    // a piece that comes out of a cut unchanged keeps its triangles.
    std::shared_ptr<const std::vector<engine::Triangle>> triangles;
    // Outer outlines: the triangulator that produced them, handed on to the piece this one becomes
    // after a cut so that only the part near the cut is triangulated again.
    std::shared_ptr<engine::Triangulator> triangulator;
};

// The kept pieces in map order.
using PieceMap = std::vector<BodyPiece>;

}  // namespace Game

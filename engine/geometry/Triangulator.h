#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/geometry/IntPath.h"

namespace engine {

// Corners counter-clockwise (y up), in the units of the input rings.
struct Triangle {
    glm::dvec2 p0;
    glm::dvec2 p1;
    glm::dvec2 p2;
};

// Constrained Delaunay triangulation of a region bounded by rings: an outer ring and its holes, in
// any orientation. A face is inside when reaching it from outside crosses an odd number of ring
// edges, so nested rings alternate between solid and empty whatever their winding.
class Triangulator {
  public:
    // The result depends only on the set of points and edges, not on the order of the rings or on
    // where each ring starts, so the same shape always gets the same triangles. Zero-length edges are
    // skipped and edges shared by two rings cancel out. Returns false (and logs) if the triangulation
    // could not be built; `out` is then left empty.
    static bool triangulate(std::span<const IntPath* const> rings, std::vector<Triangle>& out);
};

}  // namespace engine

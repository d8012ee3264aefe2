#pragma once
#include <glm/vec2.hpp>
#include <memory>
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
//
// Ties between co-circular points are broken by a symbolic perturbation that depends only on the
// points, so the triangles are a function of the shape alone: not of the order of the rings, where
// each ring starts, or how the triangulation was reached. That is what lets a triangulator kept from
// one shape be updated to the next (a carved body changes only near the cut) instead of rebuilt.
// Zero-length edges are skipped and edges shared by two rings cancel out.
class Triangulator {
  public:
    Triangulator();
    ~Triangulator();
    Triangulator(Triangulator&&) noexcept;
    Triangulator& operator=(Triangulator&&) noexcept;

    // Triangulates `rings`, changing only what differs from the rings of the previous call (or
    // starting afresh when most of it differs). The triangles are those triangulate() gives, though
    // not necessarily in the same order. Returns false (and logs) if no triangulation could be built;
    // `out` is then empty and the next call starts afresh.
    bool update(std::span<const IntPath* const> rings, std::vector<Triangle>& out);

    // One-shot triangulation.
    static bool triangulate(std::span<const IntPath* const> rings, std::vector<Triangle>& out);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine

#pragma once
#include <optional>
#include <span>

#include "engine/geometry/IntPath.h"
#include "engine/geometry/IntPolyTree.h"

namespace engine {

// The one clipping operation the game needs, kept behind engine types so that game code never sees
// the clipping library.
class PolygonClipper {
  public:
    // Subjects minus clip, even-odd fill on both sides, strictly simple output (no ring touches
    // itself), as a tree of outer rings (positive area) and holes (negative area). Rings with fewer than
    // three distinct, non-collinear points add nothing, so an empty clip only normalises the subjects.
    // Returns nothing (and logs) when the clipper rejects the input, e.g. coordinates beyond its range.
    static std::optional<IntPolyTree> difference(std::span<const IntPath* const> subjects,
                                                 const IntPath& clip);

    // Signed area by the shoelace formula: counter-clockwise rings (y up) are positive.
    static double signedArea(const IntPath& path);

  private:
    static std::optional<IntPolyTree> clipOnce(std::span<const IntPath* const> subjects, const IntPath& clip,
                                               bool strictlySimple);
};

}  // namespace engine

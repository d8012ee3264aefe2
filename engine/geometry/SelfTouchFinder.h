#pragma once
#include "engine/geometry/IntPath.h"

namespace engine {

// Whether a ring touches itself: visits one point twice, or has a corner lying on one of its own edges.
// Plain clipping leaves such rings where a cut passes exactly through the outline; they are what the
// clipper's strictly-simple pass exists to split, and that pass costs time quadratic in the ring, so it
// is run only when this says it is needed. Rings touching each other are not looked for: the
// strictly-simple pass leaves those as they are too.
//
// Expected linear time: corners are looked up in a grid of the ring's edges.
class SelfTouchFinder {
  public:
    static bool touchesItself(const IntPath& ring);
};

}  // namespace engine

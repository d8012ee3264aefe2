#pragma once
#include <vector>

#include "engine/geometry/IntPath.h"

namespace engine {

// One ring of a clipping result. Outer rings have positive signed area, holes negative.
struct IntPolyNode {
    IntPath contour;
    bool isHole = false;
    int parent = -1;  // index into IntPolyTree::nodes; -1 when the parent is the root
};

// A clipping result as a tree of outer rings and holes, flattened in depth-first order (a node comes
// right after its parent's earlier subtrees), which is the order callers walk it in.
struct IntPolyTree {
    std::vector<IntPolyNode> nodes;
};

}  // namespace engine

#pragma once
#include "game/data/BlobFamily.h"

namespace Game {

// How far each blob picture reaches from its centre (its farthest opaque point: a flame's tip, a spike, a
// fuse), as a share of half the picture's side. Blobs merge when their circle colliders touch, so a blob is
// drawn at the size that brings its farthest point onto its collider: pictures that visibly touch are
// colliders that touch. Measured from the art in assets/art/blobs/; the blob art outline test checks the
// figures against the art whenever it changes.
class BlobArtReach {
  public:
    BlobArtReach() = delete;

    // The reach of the art of that family and level (levels clamped to 1..3).
    static float Reach(BlobFamily family, int level);
    // The side of the square a blob picture is drawn in, for a collider of `radius`.
    static float SpriteSize(BlobFamily family, int level, float radius);
};

}  // namespace Game

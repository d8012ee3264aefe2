#pragma once
#include <string>

#include "game/blob/Blob.h"
#include "game/pools/ObjectPool.h"

namespace Game {

// The blobs of one family and level.
class BlobPool : public engine::Cloneable<BlobPool, ObjectPool<Blob>> {
  public:
    BlobPool() = default;
    BlobPool(const BlobPool& other) : Cloneable(other), BlobToPool(other.BlobToPool) {}

    // Name of the template every instance is made from.
    std::string BlobToPool;
};

}  // namespace Game

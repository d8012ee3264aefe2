#pragma once
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"
#include "game/pools/BlobFamilyPools.h"
#include "game/pools/BlobPool.h"
#include "game/pools/ObjectsPooler.h"
#include "game/pools/PoolsDictionary.h"

namespace Game {

class Blob;
class FxPooler;

// The blobs of the squad's families, per family and level. Built by the player controller each time it is
// initialised (after SetFamilies), not on activation. A blob is free while its Pooled flag is clear; the
// pools grow when every blob of a kind is in use.
class BlobsPooler : public engine::Cloneable<BlobsPooler, ObjectsPooler> {
  public:
    static constexpr const char* HOLDER_PREFIX = "Pool_Blobs_";

    BlobsPooler() = default;
    BlobsPooler(const BlobsPooler& other)
        : Cloneable(other), _pools(other._pools), _families(other._families) {}

    void OnEnable() override {}
    void FillObjectPools() override;
    // Replaces the map with a fresh set of holders; those of an earlier build stay in the scene unused.
    bool CreateWaitingPools() override;

    void SetFamilies(std::span<const BlobFamily> families) {
        _families.assign(families.begin(), families.end());
    }
    void SetPools(std::vector<BlobFamilyPools> pools) { _pools = std::move(pools); }
    // Given to every blob made, for its effects.
    void SetFxPooler(FxPooler* fxPooler);

    // The first free blob of the family's level (1 to 3), made when there is none; null for a family
    // without pools or a level beyond them.
    Blob* GetPooledBlob(BlobFamily family, int level);
    Blob* AddOneBlobToThePool(BlobPool& pool);
    // Every pooled blob whose own object is active.
    std::vector<Blob*> GetActiveBlobs() const;

    // Live tuning of levels 1 to 3 of the given families: written into their shared data, and the masses
    // applied to every instance's body.
    void UpdateBlobs(std::span<const BlobFamily> blobFamilies, float blobLv1Mass, float blobLv2Mass,
                     float blobLv3Mass, float blobLv1ExpForce, float blobLv2ExpForce, float blobLv3ExpForce,
                     float blobLv1ExpRadius, float blobLv2ExpRadius, float blobLv3ExpRadius,
                     float blobMergeDelay, float blobEvoDelay);

    const PoolsDictionary<BlobPool>& Pools() const { return _poolsDictionary; }

  private:
    engine::Ref<FxPooler> _fxPooler;
    std::vector<BlobFamilyPools> _pools;
    PoolsDictionary<BlobPool> _poolsDictionary;
    std::vector<BlobFamily> _families;
};

}  // namespace Game

#pragma once
#include <vector>

#include "game/data/BlobFamily.h"
#include "game/pools/DiggerPool.h"
#include "game/pools/DiggersBlobFamily.h"
#include "game/pools/ObjectsPooler.h"
#include "game/pools/PoolsDictionary.h"

namespace Game {

class Digger;

// The craters of every listed family, per family and level, built on activation. The pooler's object is
// the parent of every crater placed on the enemy, so it must turn with the body. A crater is free while its
// object is inactive (the fader deactivates the ones that have faded out).
class DiggersPooler : public engine::Cloneable<DiggersPooler, ObjectsPooler> {
  public:
    static constexpr const char* HOLDER_PREFIX = "Pool_";
    // Six craters stay visible at a time; the seventh is the one being placed.
    static constexpr int kDefaultPoolSize = 7;

    DiggersPooler() = default;
    DiggersPooler(const DiggersPooler& other)
        : Cloneable(other), PoolSize(other.PoolSize), _pools(other._pools) {}

    // Instances made in advance per family and level.
    int PoolSize = kDefaultPoolSize;

    void FillObjectPools() override;
    bool CreateWaitingPools() override;

    void SetPools(std::vector<DiggersBlobFamily> pools) { _pools = std::move(pools); }

    // The first free crater of the family's level (1 to 3). When every one is in use the pool grows, so a
    // crater is never lost; null for a family without pools or a level beyond them.
    Digger* GetPooledDigger(BlobFamily family, int level);
    Digger* AddOneDiggerToThePool(DiggerPool& pool);

    const PoolsDictionary<DiggerPool>& Pools() const { return _poolsDictionary; }

  private:
    std::vector<DiggersBlobFamily> _pools;
    PoolsDictionary<DiggerPool> _poolsDictionary;
};

}  // namespace Game

#pragma once
#include <span>
#include <vector>

#include "game/data/BlobFamily.h"
#include "game/pools/FxFamilyPools.h"
#include "game/pools/FxPool.h"
#include "game/pools/ObjectsPooler.h"
#include "game/pools/PoolsDictionary.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

// The blob effects of the squad's families: per family the impact effect (level 0) and the explosions of
// levels 1 to 3. Built by the player controller (after SetFamilies), not on activation. An effect is free
// while its object is inactive; it returns by deactivating itself when it has finished playing.
class FxPooler : public engine::Cloneable<FxPooler, ObjectsPooler> {
  public:
    static constexpr const char* HOLDER_PREFIX = "Pool_Fx_";
    // Levels 0 to 4 may be asked for; only the positions the authored list has answer.
    static constexpr int kMaxFxLevel = 4;

    FxPooler() = default;
    FxPooler(const FxPooler& other) : Cloneable(other), _pools(other._pools), _families(other._families) {}

    void OnEnable() override {}
    void FillObjectPools() override;
    bool CreateWaitingPools() override;

    void SetFamilies(std::span<const BlobFamily> families) {
        _families.assign(families.begin(), families.end());
    }
    void SetPools(std::vector<FxFamilyPools> pools) { _pools = std::move(pools); }

    // The first free effect at position `level` of the family's list (0: impact, 1 to 3: explosions), made
    // when there is none; null for a family without pools or a position beyond its list.
    engine::ParticleSystem* GetPooledFx(BlobFamily family, int level);
    engine::ParticleSystem* AddOneFxToThePool(FxPool& pool);

    const PoolsDictionary<FxPool>& Pools() const { return _poolsDictionary; }

  private:
    std::vector<FxFamilyPools> _pools;
    PoolsDictionary<FxPool> _poolsDictionary;
    std::vector<BlobFamily> _families;
};

}  // namespace Game

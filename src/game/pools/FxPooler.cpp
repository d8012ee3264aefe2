/*
 * Keeps particle effects ready for the chosen families, one pool per entry of a family's list.
 * Building fills the pools in advance, and a request returns the first inactive effect or makes
 * another. Both the families and the list must be set before the build, which otherwise leaves the
 * map empty.
 */
#include "game/pools/FxPooler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/pools/PoolInstances.h"

namespace Game {

void FxPooler::FillObjectPools() {
    if (!_pools.empty()) CreateWaitingPools();
}

bool FxPooler::CreateWaitingPools() {
    _poolsDictionary = {};
    for (const FxFamilyPools& family : _pools) {
        if (std::find(_families.begin(), _families.end(), family.FxFamily) == _families.end()) continue;
        for (const FxLevelPool& level : family.FxLevelPools) {
            engine::Object* holder =
                PoolInstances::CreateHolder(object(), HOLDER_PREFIX, family.FxFamily, level.Level);
            auto* pool = holder->addComponent<FxPool>();
            pool->FxToPool = level.FxToPool;
            // List order matters, as lookups go by position: the impact effect has to come first
            // to answer level 0.
            _poolsDictionary[family.FxFamily].push_back(pool);
            for (int i = 0; i < level.PoolSize; ++i) AddOneFxToThePool(*pool);
        }
    }
    return true;
}

engine::ParticleSystem* FxPooler::AddOneFxToThePool(FxPool& pool) {
    engine::Object* instance = PoolInstances::Instantiate(pool.FxToPool, pool.object());
    if (!instance) return nullptr;
    auto* fx = instance->getComponent<engine::ParticleSystem>();
    if (!fx) {
        engine::Log::error("[Pools] template '" + pool.FxToPool + "' has no particle effect");
        instance->destroy();
        return nullptr;
    }
    pool.PooledObjects.emplace_back(fx);
    return fx;
}

engine::ParticleSystem* FxPooler::GetPooledFx(BlobFamily family, int level) {
    if (level > kMaxFxLevel) return nullptr;
    // The level is the position itself, with no shift: level 2 reads the third entry. Negative
    // levels and positions past the list's end come back as null from At.
    FxPool* pool = _poolsDictionary.At(family, level);
    if (!pool) return nullptr;
    if (engine::ParticleSystem* fx = pool->FirstInactive()) return fx;
    return AddOneFxToThePool(*pool);
}

}  // namespace Game

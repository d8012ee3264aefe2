/*
 * Builds and hands out craters by family and level. Unlike a pooler that filters by chosen
 * families, it makes pools for the whole authored list, and one PoolSize applies to each of them.
 * The list and the size must therefore be set before the build.
 */
#include "game/pools/DiggersPooler.h"

#include <string>

#include "engine/core/Log.h"
#include "game/enemy/Digger.h"
#include "game/pools/PoolInstances.h"

namespace Game {

void DiggersPooler::FillObjectPools() {
    if (!_pools.empty()) CreateWaitingPools();
}

bool DiggersPooler::CreateWaitingPools() {
    // Starting from an empty map keeps positions right on a rebuild: appending to the old lists
    // would leave level 1 pointing at the earlier pool.
    _poolsDictionary = {};
    for (const DiggersBlobFamily& family : _pools) {
        for (const Game::DiggersBlobLevel& level : family.DiggersBlobLevel) {
            engine::Object* holder =
                PoolInstances::CreateHolder(object(), HOLDER_PREFIX, family.BlobFamily, level.Level);
            auto* pool = holder->addComponent<DiggerPool>();
            pool->DiggerToPool = level.DiggerToPool;
            _poolsDictionary[family.BlobFamily].push_back(pool);
            for (int i = 0; i < PoolSize; ++i) AddOneDiggerToThePool(*pool);
        }
    }
    return true;
}

Digger* DiggersPooler::AddOneDiggerToThePool(DiggerPool& pool) {
    engine::Object* instance = PoolInstances::Instantiate(pool.DiggerToPool, pool.object());
    if (!instance) return nullptr;
    auto* digger = instance->getComponent<Digger>();
    if (!digger) {
        engine::Log::error("[Pools] template '" + pool.DiggerToPool + "' has no crater");
        instance->destroy();
        return nullptr;
    }
    pool.PooledObjects.emplace_back(digger);
    return digger;
}

Digger* DiggersPooler::GetPooledDigger(BlobFamily family, int level) {
    if (level > kMaxBlobLevel) return nullptr;
    if (level < kMinBlobLevel) {
        engine::Log::error("[Pools] crater level " + std::to_string(level) + " requested; levels start at 1");
        return nullptr;
    }
    // Level 1 is position 0, so a family with two entries answers levels 1 and 2 and gives null
    // for level 3.
    DiggerPool* pool = _poolsDictionary.At(family, level - 1);
    if (!pool) return nullptr;
    // The crater is returned still inactive; until it is activated, the next request finds the
    // same one.
    if (Digger* digger = pool->FirstInactive()) return digger;
    return AddOneDiggerToThePool(*pool);
}

}  // namespace Game

/*
 * Keeps blobs ready for reuse, grouped by family and level. A build turns the authored list into
 * holder objects, each with a pool component, and fills them through AddOneBlobToThePool; requests
 * then look up the pool by family and position and fall back on that same method when no blob is
 * free. The families, the list and the effects pooler must be set before the build, because it
 * reads all three.
 */
#include "game/pools/BlobsPooler.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/blob/Blob.h"
#include "game/data/BlobData.h"
#include "game/pools/FxPooler.h"
#include "game/pools/PoolInstances.h"

namespace Game {

void BlobsPooler::FillObjectPools() {
    if (!_pools.empty()) CreateWaitingPools();
}

bool BlobsPooler::CreateWaitingPools() {
    _poolsDictionary = {};
    for (const BlobFamilyPools& family : _pools) {
        // Families not chosen through SetFamilies get no pools, so later requests for them return
        // null. With no families set, the build makes nothing and still returns true.
        if (std::find(_families.begin(), _families.end(), family.BlobFamily) == _families.end()) continue;
        for (const BlobLevelPool& level : family.BlobLevelPools) {
            engine::Object* holder =
                PoolInstances::CreateHolder(object(), HOLDER_PREFIX, family.BlobFamily, level.Level);
            auto* pool = holder->addComponent<BlobPool>();
            pool->BlobToPool = level.BlobToPool;
            // The push order decides which level a pool answers to: the second entry of the list
            // serves level 2, whatever its Level field says.
            _poolsDictionary[family.BlobFamily].push_back(pool);
            for (int i = 0; i < level.PoolSize; ++i) AddOneBlobToThePool(*pool);
        }
    }
    return true;
}

void BlobsPooler::SetFxPooler(FxPooler* fxPooler) {
    _fxPooler = fxPooler;
}

Blob* BlobsPooler::AddOneBlobToThePool(BlobPool& pool) {
    engine::Object* instance = PoolInstances::Instantiate(pool.BlobToPool, pool.object());
    if (!instance) return nullptr;
    Blob* blob = instance->getComponent<Blob>();
    // An instance without a blob is destroyed at once, or it would stay under the holder as a
    // child that no pool lists.
    if (!blob) {
        engine::Log::error("[Pools] template '" + pool.BlobToPool + "' has no blob");
        instance->destroy();
        return nullptr;
    }
    pool.PooledObjects.emplace_back(blob);
    blob->RegisterPooler(this);
    // The blob gets the effects pooler known at this moment; a later SetFxPooler call does not
    // reach blobs already made.
    blob->RegisterFxPooler(_fxPooler.get());
    return blob;
}

Blob* BlobsPooler::GetPooledBlob(BlobFamily family, int level) {
    if (level > kMaxBlobLevel) return nullptr;
    if (level < kMinBlobLevel) {
        engine::Log::error("[Pools] blob level " + std::to_string(level) + " requested; levels start at 1");
        return nullptr;
    }
    // Levels count from 1 and positions from 0, so level 3 reads position 2. A family without
    // pools or with a shorter list gives null.
    BlobPool* pool = _poolsDictionary.At(family, level - 1);
    if (!pool) return nullptr;
    // The flag is read here but not set, so asking again before the returned blob becomes Pooled
    // gives the same blob. Null references are skipped.
    for (const engine::Ref<Blob>& blob : pool->PooledObjects)
        if (blob && !blob->Pooled()) return blob.get();
    return AddOneBlobToThePool(*pool);
}

std::vector<Blob*> BlobsPooler::GetActiveBlobs() const {
    std::vector<Blob*> active;
    for (const auto& [family, pools] : _poolsDictionary.Entries())
        for (const engine::Ref<BlobPool>& pool : pools) {
            if (!pool) continue;
            for (const engine::Ref<Blob>& blob : pool->PooledObjects)
                if (blob && blob->object().activeSelf()) active.push_back(blob.get());
        }
    return active;
}

void BlobsPooler::UpdateBlobs(std::span<const BlobFamily> blobFamilies, float blobLv1Mass, float blobLv2Mass,
                              float blobLv3Mass, float blobLv1ExpForce, float blobLv2ExpForce,
                              float blobLv3ExpForce, float blobLv1ExpRadius, float blobLv2ExpRadius,
                              float blobLv3ExpRadius, float blobMergeDelay, float blobEvoDelay) {
    // Indexed by list position, so position 1 (level 2) takes blobLv2Mass. With three entries in
    // each array, kMaxBlobLevel must not exceed 3.
    const std::array<float, 3> masses{blobLv1Mass, blobLv2Mass, blobLv3Mass};
    const std::array<float, 3> forces{blobLv1ExpForce, blobLv2ExpForce, blobLv3ExpForce};
    const std::array<float, 3> radii{blobLv1ExpRadius, blobLv2ExpRadius, blobLv3ExpRadius};
    for (BlobFamily family : blobFamilies) {
        for (int position = 0; position < kMaxBlobLevel; ++position) {
            BlobPool* pool = _poolsDictionary.At(family, position);
            if (!pool) continue;
            const auto k = static_cast<std::size_t>(position);
            for (const engine::Ref<Blob>& blob : pool->PooledObjects) {
                if (!blob || !blob->BlobData()) continue;
                BlobData& data = *blob->BlobData();
                data.SetMass(masses[k]);
                data.SetExplosionForce(forces[k]);
                data.SetExplosionRadius(radii[k]);
                data.SetMergeDelay(blobMergeDelay);
                data.SetEvolutionDelay(blobEvoDelay);
                // Has to follow SetMass, since the new mass must be in the data before the blob is
                // told to update.
                blob->UpdateMass();
            }
        }
    }
}

}  // namespace Game

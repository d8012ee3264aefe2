#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/pools/ObjectsPooler.h"
#include "game/pools/UiParticlePool.h"

namespace engine {
class Object;
}

namespace Game {

class UiParticleEmitter;

// The interface emitters that fly shards from a hit to the progress bar, built on activation. An emitter is
// free while its object is inactive; the pool grows when all are playing.
class UiParticlePooler : public engine::Cloneable<UiParticlePooler, ObjectsPooler> {
  public:
    static constexpr const char* HOLDER_NAME = "Pool_UiParticle";

    UiParticlePooler() = default;
    UiParticlePooler(const UiParticlePooler& other)
        : Cloneable(other),
          _uiParticleToPool(other._uiParticleToPool),
          _attractor(other._attractor),
          _poolSize(other._poolSize) {}

    void FillObjectPools() override { CreateWaitingPools(); }
    bool CreateWaitingPools() override;

    void SetTemplate(std::string uiParticleToPool) { _uiParticleToPool = std::move(uiParticleToPool); }
    // The interface object the particles fly to.
    void SetAttractor(engine::Object* attractor) { _attractor = attractor; }
    void SetPoolSize(int poolSize) { _poolSize = poolSize; }

    UiParticleEmitter* GetPooledUiParticle();
    UiParticleEmitter* AddOneUiParticleToThePool();

    UiParticlePool* Pool() const { return _pool.get(); }

  private:
    std::string _uiParticleToPool;
    engine::Ref<engine::Object> _attractor;
    int _poolSize = 0;
    engine::Ref<UiParticlePool> _pool;
};

}  // namespace Game

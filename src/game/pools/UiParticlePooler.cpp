/*
 * Pools interface emitters in a single holder, with no split by family or level. The template
 * name, target and pool size are read during the build, so they must be set before activation
 * triggers it.
 */
#include "game/pools/UiParticlePooler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/pools/PoolInstances.h"
#include "game/pools/UiParticleEmitter.h"

namespace Game {

bool UiParticlePooler::CreateWaitingPools() {
    engine::Object* holder = engine().createObject(HOLDER_NAME, &object());
    holder->transform().setLocalScale(glm::vec3(1.f));
    // Stored before the loop because AddOneUiParticleToThePool returns null while there is no
    // pool.
    _pool = holder->addComponent<UiParticlePool>();
    for (int i = 0; i < _poolSize; ++i) AddOneUiParticleToThePool();
    return true;
}

UiParticleEmitter* UiParticlePooler::AddOneUiParticleToThePool() {
    if (!_pool) return nullptr;
    engine::Object* instance = PoolInstances::Instantiate(_uiParticleToPool, _pool->object());
    if (!instance) return nullptr;
    auto* emitter = instance->getComponent<UiParticleEmitter>();
    if (!emitter) {
        engine::Log::error("[Pools] template '" + _uiParticleToPool + "' has no interface emitter");
        instance->destroy();
        return nullptr;
    }
    // The target is handed over once, at creation; calling SetAttractor on the pooler later
    // affects only emitters made after that.
    emitter->SetAttractor(_attractor.get());
    _pool->PooledObjects.emplace_back(emitter);
    return emitter;
}

UiParticleEmitter* UiParticlePooler::GetPooledUiParticle() {
    if (!_pool) return nullptr;
    if (UiParticleEmitter* emitter = _pool->FirstInactive()) return emitter;
    return AddOneUiParticleToThePool();
}

}  // namespace Game

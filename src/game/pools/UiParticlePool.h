#pragma once
#include "game/pools/ObjectPool.h"
#include "game/pools/UiParticleEmitter.h"

namespace Game {

// The interface emitters that fly shards to the progress bar.
class UiParticlePool : public engine::Cloneable<UiParticlePool, ObjectPool<UiParticleEmitter>> {};

}  // namespace Game

#pragma once
#include <string>

#include "engine/render/ParticleSystem.h"
#include "game/pools/ObjectPool.h"

namespace Game {

// The effects of one family and level (level 0: the impact effect).
class FxPool : public engine::Cloneable<FxPool, ObjectPool<engine::ParticleSystem>> {
  public:
    FxPool() = default;
    FxPool(const FxPool& other) : Cloneable(other), FxToPool(other.FxToPool) {}

    // Name of the template every instance is made from.
    std::string FxToPool;
};

}  // namespace Game

#pragma once
#include "game/enemy/Digger.h"
#include "game/pools/ObjectPool.h"

namespace Game {

// The craters of one family and level.
class DiggerPool : public engine::Cloneable<DiggerPool, ObjectPool<Digger>> {
  public:
    DiggerPool() = default;
    DiggerPool(const DiggerPool& other) : Cloneable(other), DiggerToPool(other.DiggerToPool) {}

    // Name of the template every instance is made from.
    std::string DiggerToPool;
};

}  // namespace Game

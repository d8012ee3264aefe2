#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

// The instances made for one pool, on the holder object they live under. What counts as free is the
// pooler's business (a blob has its in-use flag, everything else is free while its object is inactive).
template <typename T>
class ObjectPool : public engine::Component {
  public:
    ObjectPool() = default;
    // A copy of a holder starts with no instances: the ones listed belong to the original.
    ObjectPool(const ObjectPool& other) : engine::Component(other) {}

    // Every instance ever made for this pool, in creation order.
    std::vector<engine::Ref<T>> PooledObjects;

    // The first live instance, in creation order, whose scene object is inactive.
    T* FirstInactive() const {
        for (const engine::Ref<T>& instance : PooledObjects)
            if (T* t = instance.get(); t && !t->object().activeSelf()) return t;
        return nullptr;
    }
};

}  // namespace Game

#pragma once
#include "engine/core/Component.h"

namespace Game {

// Base of the poolers: each builds, from an authored list of templates, one holder object per family and
// level with instances made in advance, and hands out free instances on request.
class ObjectsPooler : public engine::Component {
  public:
    ObjectsPooler() = default;
    ObjectsPooler(const ObjectsPooler& other) : engine::Component(other) {}

    // Builds the pools on activation (poolers whose owner decides when to build override it to do nothing).
    void OnEnable() override { FillObjectPools(); }
    virtual void FillObjectPools() {}
    // Builds a fresh set of pools; true once built.
    virtual bool CreateWaitingPools() { return false; }
};

}  // namespace Game

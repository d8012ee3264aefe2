#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

// Sends an effect back once it has played out: pooled effects are deactivated, which returns them to their
// pool; one-off effects are destroyed. An effect counts as played out when it has been seen emitting or
// showing particles and no longer is.
class FxLifetime : public engine::Cloneable<FxLifetime> {
  public:
    enum class WhenDone { Deactivate, Destroy };

    FxLifetime() = default;
    explicit FxLifetime(WhenDone whenDone) : _whenDone(whenDone) {}
    FxLifetime(const FxLifetime& other) : Cloneable(other), _whenDone(other._whenDone) {}

    WhenDone Mode() const { return _whenDone; }

    void Awake() override;
    void OnEnable() override { _seenAlive = false; }
    void LateUpdate() override;

  private:
    WhenDone _whenDone = WhenDone::Deactivate;
    engine::Ref<engine::ParticleSystem> _fx;
    bool _seenAlive = false;
};

}  // namespace Game

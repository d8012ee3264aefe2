#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Game {

// An interface particle emitter whose particles fly to one target on the screen (the progress bar's end).
// The pool hands each new emitter its target; the in-level screen plays it.
class UiParticleEmitter : public engine::Cloneable<UiParticleEmitter> {
  public:
    UiParticleEmitter() = default;
    UiParticleEmitter(const UiParticleEmitter& other) : Cloneable(other), _attractor(other._attractor) {}

    void SetAttractor(engine::Object* attractor) { _attractor = attractor; }
    engine::Object* Attractor() const { return _attractor.get(); }

  private:
    engine::Ref<engine::Object> _attractor;
};

}  // namespace Game

/*
 * Checks the particle system in each late update and retires the object once the effect has been
 * alive and then stopped.
 */
#include "game/pools/FxLifetime.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void FxLifetime::Awake() {
    _fx = object().getComponentInChildren<engine::ParticleSystem>(true);
}

void FxLifetime::LateUpdate() {
    if (!_fx) return;
    if (_fx->isAlive()) {
        _seenAlive = true;
        return;
    }
    // An effect that has not started yet also reads as not alive; without this check it would be
    // retired before playing.
    if (!_seenAlive) return;
    _seenAlive = false;
    if (_whenDone == WhenDone::Destroy) {
        object().destroy();
    } else {
        object().setActive(false);
    }
}

}  // namespace Game

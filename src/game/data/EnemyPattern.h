#pragma once
#include "game/data/PatternEasing.h"
#include "game/data/Rotation.h"

namespace Game {

// One rotation step of an enemy.
struct EnemyPattern {
    Rotation rotation = Rotation::Pause;
    float duration = 0.f;  // seconds
    float angle = 0.f;     // degrees
    PatternEasing easing = PatternEasing::Linear;

    bool NotPause() const { return rotation != Rotation::Pause; }
};

}  // namespace Game

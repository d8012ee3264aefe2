#pragma once

#include "engine/audio/SoundBank.h"

namespace Game::Sounds {

// The game's own sounds, synthesised from their recipes so the game ships no sound files and every sound is
// reproducible from code. They are synthesised on background threads (see engine::ClipSynthesizer), so the
// game starts without waiting for them; a sound played before its recipe has run waits for it.
//
// Names: "throw", "throw_2", "impact", "impact_2", "impact_3", "explosion_<element>_<level>" for the eight
// elements of ExplosionRecipes and levels 1..3, "enemy_explosion", "win", "fail", "theme" (loops),
// "ui_click", "ui_pop".
class StockSounds {
  public:
    static engine::SoundBank Create();
};

}  // namespace Game::Sounds

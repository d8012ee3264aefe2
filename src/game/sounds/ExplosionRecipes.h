#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Game::Sounds {

using engine::AudioClip;

// Explosions, one timbre per blob element and a bigger body per level, plus the enemy's final blast. Level 1
// is a pop, level 3 a blast: each level is longer, lower and louder than the one below.
class ExplosionRecipes {
  public:
    // Element names, in the order of the game's families; clips are named "explosion_<element>_<level>".
    static constexpr std::array<std::string_view, 8> kElements{"fire",     "water",    "ice",  "plant",
                                                               "electric", "spectral", "rock", "bomb"};
    static constexpr int kLevels = 3;

    // element: one of kElements (others fall back to the bomb's sound); level in 1..kLevels (clamped).
    static std::shared_ptr<const AudioClip> element(const std::string& name, std::string_view element,
                                                    int level);
    static std::shared_ptr<const AudioClip> enemy(const std::string& name);
};

}  // namespace Game::Sounds

#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Game::Sounds {

using engine::AudioClip;

// The musical clips: the victory and defeat jingles and the looping play theme, written as notes and played
// by a few synthesised instruments (mallet, soft pad, plucked bass, brass, light drums).
class MusicRecipes {
  public:
    // Bright rising arpeggio into a held major chord with sparkles.
    static std::shared_ptr<const AudioClip> win(const std::string& name);
    // Four falling muted-brass notes, the last one long and wavering.
    static std::shared_ptr<const AudioClip> fail(const std::string& name);
    // Eight bars in C major at 112 bpm that loop seamlessly.
    static std::shared_ptr<const AudioClip> theme(const std::string& name);
    // Length in seconds of one pass of the theme.
    static float themeLength();
};

}  // namespace Game::Sounds

#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Game::Sounds {

using engine::AudioClip;

// Short gameplay and interface sounds, synthesised. Variants of one sound differ slightly in pitch and
// colour, so a sound picked among them at random does not machine-gun.
class EffectRecipes {
  public:
    // A rubbery "fwip": band-passed noise swept upwards with a stretching chirp under it.
    static std::shared_ptr<const AudioClip> throwSound(const std::string& name, int variant);
    // A soft, wet thud of a blob sticking: falling sine body, dull splat noise, a small plop.
    static std::shared_ptr<const AudioClip> impact(const std::string& name, int variant);
    // A crisp, short tick for buttons.
    static std::shared_ptr<const AudioClip> uiClick(const std::string& name);
    // A rising bubble "pop" for opening and confirming.
    static std::shared_ptr<const AudioClip> uiPop(const std::string& name);
};

}  // namespace Game::Sounds

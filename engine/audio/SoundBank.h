#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clips the game can play, by name. The stock bank is synthesised once at start-up, so the game ships no
// sound files and every sound is reproducible from code.
//
// Stock names: "throw", "throw_2", "impact", "impact_2", "impact_3", "explosion_<element>_<level>" for the
// eight elements of ExplosionRecipes and levels 1..3, "enemy_explosion", "win", "fail", "theme" (loops),
// "ui_click", "ui_pop".
class SoundBank {
  public:
    static SoundBank createDefault();

    // Adds or replaces the clip under its own name.
    void add(std::shared_ptr<const AudioClip> clip);
    // The named clip, or nullptr.
    std::shared_ptr<const AudioClip> get(std::string_view name) const;
    bool contains(std::string_view name) const { return get(name) != nullptr; }
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

    // Writes one clip as a WAV file, for listening; false (logged) when unknown or unwritable.
    bool writeWav(std::string_view name, const std::string& path) const;
    // Writes every clip as <directory>/<name>.wav; returns how many were written.
    int writeAllWav(const std::string& directory) const;

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine

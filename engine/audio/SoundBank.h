#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynthesizer.h"

namespace engine {

// The clips the game can play, by name.
class SoundBank {
  public:
    // Adds or replaces the clip under its own name.
    void add(std::shared_ptr<const AudioClip> clip);
    // The named clip, or nullptr.
    std::shared_ptr<const AudioClip> get(std::string_view name) const;
    bool contains(std::string_view name) const { return get(name) != nullptr; }
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

    // Keeps the synthesizer making some of the bank's clips for as long as the bank lives.
    void keepSynthesizer(std::unique_ptr<ClipSynthesizer> synthesizer) {
        synthesizer_ = std::move(synthesizer);
    }

    // Writes one clip as a WAV file, for listening; false (logged) when unknown or unwritable.
    bool writeWav(std::string_view name, const std::string& path) const;
    // Writes every clip as <directory>/<name>.wav; returns how many were written.
    int writeAllWav(const std::string& directory) const;

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    // Last, so it stops before the clips it fills are let go.
    std::unique_ptr<ClipSynthesizer> synthesizer_;
};

}  // namespace engine

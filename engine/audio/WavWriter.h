#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Writes a clip as a 16-bit mono PCM WAV file, so synthesised sounds can be listened to and inspected outside
// the game.
class WavWriter {
  public:
    static bool write(const AudioClip& clip, const std::string& path);
};

}  // namespace engine

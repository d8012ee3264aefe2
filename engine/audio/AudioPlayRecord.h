#pragma once

#include <string>

namespace engine {

// One entry of the device's play history. The history is what lets tests and headless runs observe which
// sounds the game asked for, with or without sound hardware.
struct AudioPlayRecord {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Device clock (seconds) at which playback started.
    double time = 0.0;
};

}  // namespace engine

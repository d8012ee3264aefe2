#pragma once

#include <cstdint>

namespace engine {

// Handle to one playback started on an AudioDevice. The serial makes a handle go stale once its channel has
// been reused by a later playback, so a source can never stop or re-volume somebody else's sound.
struct AudioVoice {
    int channel = -1;
    std::uint64_t serial = 0;

    bool valid() const { return channel >= 0 && serial != 0; }
};

}  // namespace engine

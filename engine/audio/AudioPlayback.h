#pragma once

namespace engine {

// How a clip is to be played. Volume is the final linear gain in [0, 1] (mute is volume 0 with the voice
// still running, so unmuting resumes an audible sound at the right place); pitch scales speed and frequency
// together.
struct AudioPlayback {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

}  // namespace engine

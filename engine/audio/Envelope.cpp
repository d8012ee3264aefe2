#include "engine/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Exponential fall reaching -60 dB after t60 seconds.
float fall(float t, float t60) {
    return t60 <= 0.0f ? 0.0f : std::pow(10.0f, -3.0f * t / t60);
}

}  // namespace

float Envelope::at(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    const auto held = [this](float time) {
        if (time < attack) {
            // Raised-cosine attack: a linear ramp clicks audibly on very short attacks.
            const float x = time / attack;
            return 0.5f - 0.5f * std::cos(x * 3.14159265f);
        }
        return sustain + (1.0f - sustain) * fall(time - attack, decay);
    };
    if (t <= gate) return held(t);
    const float level = held(gate) * fall(t - gate, release);
    return level < 0.001f ? 0.0f : level;
}

float Envelope::length(float gate) const {
    if (sustain <= 0.0f) return std::min(attack + decay, gate + release);
    return gate + release;
}

}  // namespace engine

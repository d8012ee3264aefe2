#pragma once

namespace engine {

// Amplitude shape of one synthesised event. Times are in seconds; decay and release are T60 times (how long
// the level takes to fall by 60 dB), which is how one hears them: a short decay is a tick, a long one rings.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.3f;    // from full level towards sustain
    float sustain = 0.0f;  // level held while the gate is open (0 makes the envelope percussive)
    float release = 0.1f;  // after the gate closes

    static Envelope percussive(float attack, float decay) { return Envelope{attack, decay, 0.0f, decay}; }
    static Envelope adsr(float attack, float decay, float sustain, float release) {
        return Envelope{attack, decay, sustain, release};
    }

    // Level at time t for a gate that closes at gate seconds.
    float at(float t, float gate) const;
    // Time after which the level stays below -60 dB for that gate.
    float length(float gate) const;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/SvfFilter.h"
#include "engine/audio/SynthRandom.h"

namespace engine {

// A small offline synthesiser: events (tones, filtered noise, plucked strings, bells, crackles) are rendered
// additively into one growing mono buffer, then shaped as a whole (echo, saturation, normalisation) and
// turned into a clip. Everything is deterministic for a given seed, so a sound is the same on every run and
// machine.
class Synth {
  public:
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    enum class Wave { Sine, Triangle, Square, Saw };
    enum class Color { White, Pink, Brown };

    struct Tone {
        float start = 0.0f;
        float gate = kForever;  // when the note is released; kForever lets the envelope decay by itself
        float freq = 440.0f;
        float freqEnd = 0.0f;  // > 0 glides exponentially towards it
        float glide = 0.0f;    // glide time; 0 glides over the whole note
        Wave wave = Wave::Sine;
        float amp = 0.5f;
        Envelope env;
        float vibratoHz = 0.0f;
        float vibratoCents = 0.0f;
        float vibratoDelay = 0.0f;  // vibrato fades in over this time, as a player would add it
        int voices = 1;             // unison voices spread over detuneCents, for width and warmth
        float detuneCents = 0.0f;
        float lowpass = 0.0f;     // cutoff in Hz; 0 leaves the tone unfiltered
        float lowpassEnv = 0.0f;  // Hz added to the cutoff at full envelope level (brass and wah colours)
        float q = 0.7f;
    };

    struct Noise {
        float start = 0.0f;
        float gate = kForever;
        float amp = 0.5f;
        Envelope env;
        Color color = Color::White;
        SvfFilter::Mode mode = SvfFilter::Mode::LowPass;
        float cutoff = 0.0f;     // 0 leaves the noise unfiltered
        float cutoffEnd = 0.0f;  // > 0 sweeps the cutoff exponentially over the event
        float q = 0.7f;
    };

    struct Partial {
        float ratio = 1.0f;
        float amp = 1.0f;
        float decay = 1.0f;  // T60 of this partial
    };

    explicit Synth(std::uint64_t seed, int sampleRate = 44100);

    // Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float midi(float note);

    int sampleRate() const { return sampleRate_; }
    SynthRandom& random() { return random_; }
    float length() const { return static_cast<float>(buffer_.size()) / sampleRate_; }
    const std::vector<float>& buffer() const { return buffer_; }

    void tone(const Tone& tone);
    void noise(const Noise& noise);
    // Plucked string (Karplus-Strong): woody or twangy depending on brightness in (0, 1].
    void pluck(float start, float freq, float amp, float decay, float brightness);
    // Struck bar or bell: a sum of sine partials, each with its own decay.
    void partials(float start, float freq, float amp, const std::vector<Partial>& partials);
    // Sparse random clicks, band-passed around cutoff, fading over duration: fire crackle, gravel, sparks.
    void crackle(float start, float duration, float density, float amp, float cutoff);

    // Adds another synth's buffer starting at start seconds: a part rendered once and repeated.
    void mix(const Synth& other, float start, float gain = 1.0f);

    // Feedback delay over the whole buffer; the buffer grows to hold the tail.
    void echo(float delay, float feedback, float mix);
    // Soft clipping of the buffer normalised to full scale; drive > 1 adds grit.
    void saturate(float drive);
    void normalize(float peak);
    void fadeOut(float seconds);
    // Wraps everything past seconds back onto the start, so a loop's ringing tails carry across its seam.
    void foldLoop(float seconds);

    std::shared_ptr<const AudioClip> build(std::string name) const;

  private:
    void add(std::size_t index, float value);
    void reserve(std::size_t end);
    std::size_t indexOf(float seconds) const;

    int sampleRate_;
    SynthRandom random_;
    std::vector<float> buffer_;
};

}  // namespace engine

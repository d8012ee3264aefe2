/*
 * Renders sound events sample by sample and sums them into one growing mono buffer. Events convert
 * their start in seconds to a sample offset, while echo, saturate, normalize, fadeOut and foldLoop
 * rework the whole buffer and so affect only what was added before them. The random events share
 * one generator, so changing the number or order of draws in one alters those that follow. Long
 * rendering loops poll RecipeStop, which may leave by exception with an event partly rendered.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/audio/RecipeStop.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Every event ends with this fade so a truncated envelope tail never clicks.
constexpr float kEventFade = 0.004f;
// Filters are retuned this often during sweeps: inaudible steps, far fewer tan() calls.
constexpr int kFilterBlock = 16;
// Long loops look whether their recipe was stopped this often (in samples): a second of music per loop
// would otherwise hold a quitting game up.
constexpr std::size_t kStopCheckMask = 8191;

// Band-limited step correction for square and saw waves; removes most aliasing at the synth's pitches.
float polyBlep(float t, float dt) {
    // Just after the wrap, t is rescaled to 0..1 over one sample step and the correction runs from
    // -1 at the jump to 0 a step later.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the wrap, t runs from -1 to 0 and the correction rises from 0 to 1.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Expects phase in cycles, from 0 up to 1, and dt as the cycles advanced per sample. Only square
// and saw use dt, to size the smoothed zone around their jumps.
float oscillate(Synth::Wave wave, float phase, float dt) {
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Synth::Wave::Triangle:
            // Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Synth::Wave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            v += polyBlep(phase, dt);
            // The falling edge at phase 0.5 is shifted onto the wrap point and corrected with the
            // opposite sign.
            v -= polyBlep(phase < 0.5f ? phase + 0.5f : phase - 0.5f, dt);
            return v;
        }
        case Synth::Wave::Saw:
            return 2.0f * phase - 1.0f - polyBlep(phase, dt);
    }
    return 0.0f;
}

// With 2 ms left the gain is 0.5, and past the end it stays at 0. An event shorter than the fade
// starts out already attenuated.
float eventFade(float t, float length) {
    const float left = length - t;
    return left < kEventFade ? std::max(left, 0.0f) / kEventFade : 1.0f;
}

}  // namespace

Synth::Synth(std::uint64_t seed, int sampleRate) : sampleRate_(sampleRate), random_(seed) {
    assert(sampleRate_ > 0);
}

// Twelve notes double the frequency, so 81 gives 880 Hz.
float Synth::midi(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// Rounds down to a whole sample. Negative times become 0, since converting a negative float to an
// unsigned type is undefined.
std::size_t Synth::indexOf(float seconds) const {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * sampleRate_);
}

// Unlike std::vector::reserve this changes the size: samples up to end exist afterwards, new ones
// as silence, and the buffer never shrinks.
void Synth::reserve(std::size_t end) {
    if (end > buffer_.size()) buffer_.resize(end, 0.0f);
}

void Synth::add(std::size_t index, float value) {
    if (index >= buffer_.size()) buffer_.resize(index + 1, 0.0f);
    buffer_[index] += value;
}

void Synth::tone(const Tone& tone) {
    RecipeStop::check();
    const float length = tone.env.length(tone.gate);
    const std::size_t count = indexOf(length);
    const std::size_t first = indexOf(tone.start);
    const int voices = std::max(tone.voices, 1);
    const float glideTime = tone.glide > 0.0f ? tone.glide : length;
    // Voices with scattered phases add up in power rather than amplitude, so four of them are
    // scaled by 0.5.
    const float voiceGain = 1.0f / std::sqrt(static_cast<float>(voices));
    const float dt = 1.0f / sampleRate_;

    std::vector<float> phases(static_cast<std::size_t>(voices), 0.0f);
    std::vector<float> detune(static_cast<std::size_t>(voices), 1.0f);
    for (int v = 0; v < voices; ++v) {
        // Unison voices start at scattered phases; in phase they would sum into one loud flanged note.
        if (voices > 1) {
            phases[v] = random_.uniform();
            // Spreads the voices evenly: three voices with detuneCents 10 get -10, 0 and +10
            // cents.
            const float spread = (static_cast<float>(v) / (voices - 1) - 0.5f) * 2.0f * tone.detuneCents;
            detune[v] = std::exp2(spread / 1200.0f);
        }
    }
    // Envelope and pitch change slowly: evaluate them per block and interpolate, which keeps pow() and sin()
    // out of the per-sample path.
    const auto levelAt = [&](float t) { return tone.env.at(t, tone.gate); };
    const auto freqAt = [&](float t) {
        float freq = tone.freq;
        // The glide is even in pitch, not in Hz: from 440 to 880 it passes about 622 halfway. The
        // min holds the end pitch once the glide time is over.
        if (tone.freqEnd > 0.0f) freq *= std::pow(tone.freqEnd / tone.freq, std::min(t / glideTime, 1.0f));
        if (tone.vibratoCents > 0.0f) {
            const float depth = tone.vibratoDelay > 0.0f ? std::min(t / tone.vibratoDelay, 1.0f) : 1.0f;
            freq *= std::exp2(tone.vibratoCents * depth * std::sin(kTwoPi * tone.vibratoHz * t) / 1200.0f);
        }
        return freq;
    };
    const float blockTime = kFilterBlock * dt;
    float level0 = 0.0f, level1 = 0.0f, freq0 = 0.0f, freq1 = 0.0f;
    SvfFilter filter(SvfFilter::Mode::LowPass, sampleRate_);
    // Sized once up front because out points into the buffer; anything that resized it inside the
    // loop would leave that pointer dangling.
    reserve(first + count);
    float* out = buffer_.data() + first;
    for (std::size_t i = 0; i < count; ++i) {
        if ((i & kStopCheckMask) == 0) RecipeStop::check();
        const float t = static_cast<float>(i) * dt;
        const std::size_t phaseInBlock = i % kFilterBlock;
        if (phaseInBlock == 0) {
            level0 = levelAt(t);
            // Evaluated at the time the next block begins, so neighbouring blocks meet without a
            // step.
            level1 = levelAt(t + blockTime);
            freq0 = freqAt(t);
            freq1 = freqAt(t + blockTime);
        }
        const float x = static_cast<float>(phaseInBlock) / kFilterBlock;
        const float level = level0 + (level1 - level0) * x;
        const float freq = freq0 + (freq1 - freq0) * x;
        float sample = 0.0f;
        for (int v = 0; v < voices; ++v) {
            // Cycles per sample: 441 Hz at a rate of 44100 gives 0.01.
            const float step = freq * detune[v] * dt;
            sample += oscillate(tone.wave, phases[v], step);
            phases[v] += step;
            if (phases[v] >= 1.0f) phases[v] -= 1.0f;
        }
        sample *= voiceGain;
        if (tone.lowpass > 0.0f) {
            // The cutoff follows the envelope: lowpass 500 with lowpassEnv 2000 at level 0.5 gives
            // 1500 Hz.
            if (i % kFilterBlock == 0) filter.set(tone.lowpass + tone.lowpassEnv * level, tone.q);
            sample = filter.process(sample);
        }
        out[i] += sample * level * tone.amp * eventFade(t, length);
    }
}

// Interpolates the envelope per block as tone does. One random number is drawn per sample whatever
// the color or filter, so changing those leaves the random sequence of later events intact.
void Synth::noise(const Noise& noise) {
    RecipeStop::check();
    const float length = noise.env.length(noise.gate);
    const std::size_t count = indexOf(length);
    const std::size_t first = indexOf(noise.start);
    const float dt = 1.0f / sampleRate_;
    SvfFilter filter(noise.mode, sampleRate_);
    // Pink: Kellet's economy filter; brown: a leaky integrator. Both normalised to roughly white's loudness.
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, brown = 0.0f;
    const float blockTime = kFilterBlock * dt;
    float level0 = 0.0f, level1 = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if ((i & kStopCheckMask) == 0) RecipeStop::check();
        const float t = static_cast<float>(i) * dt;
        const std::size_t phaseInBlock = i % kFilterBlock;
        if (phaseInBlock == 0) {
            level0 = noise.env.at(t, noise.gate);
            level1 = noise.env.at(t + blockTime, noise.gate);
        }
        const float level = level0 + (level1 - level0) * static_cast<float>(phaseInBlock) / kFilterBlock;
        const float white = random_.bipolar();
        float sample = white;
        if (noise.color == Color::Pink) {
            // Three one-pole low passes with staggered corners plus some raw white approximate
            // pink noise's fall of 3 dB per octave.
            b0 = 0.99765f * b0 + white * 0.0990460f;
            b1 = 0.96300f * b1 + white * 0.2965164f;
            b2 = 0.57000f * b2 + white * 1.0526913f;
            sample = (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
        } else if (noise.color == Color::Brown) {
            // The division leaks a little of the sum on every sample, which keeps the random walk
            // within -1..1 instead of letting it drift.
            brown = (brown + 0.02f * white) / 1.02f;
            sample = brown * 3.5f;
        }
        if (noise.cutoff > 0.0f) {
            if (phaseInBlock == 0) {
                float cutoff = noise.cutoff;
                // An exponential sweep from 1000 to 4000 Hz passes 2000 Hz halfway through.
                if (noise.cutoffEnd > 0.0f) cutoff *= std::pow(noise.cutoffEnd / noise.cutoff, t / length);
                filter.set(cutoff, noise.q);
            }
            sample = filter.process(sample);
        }
        add(first + i, sample * level * noise.amp * eventFade(t, length));
    }
}

void Synth::pluck(float start, float freq, float amp, float decay, float brightness) {
    RecipeStop::check();
    // One period in whole samples: 441 Hz at 44100 gives 100. The floor of 2 keeps the neighbour
    // averaged below a different sample.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(sampleRate_ / freq));
    std::vector<float> line(period);
    // The excitation's colour is the string's colour: a duller burst gives a softer, woodier pluck.
    const float smooth = std::clamp(1.0f - brightness, 0.0f, 0.95f);
    float previous = 0.0f;
    for (float& s : line) {
        previous = previous * smooth + random_.bipolar() * (1.0f - smooth);
        s = previous;
    }
    // The note has decay * freq periods, and their gains multiply to 0.001, or -60 dB: 2 s at 100
    // Hz spreads that over 200 passes.
    const float gain = std::pow(10.0f, -3.0f / (decay * freq));  // per period, so the note rings for decay
    const std::size_t count = indexOf(decay);
    const std::size_t first = indexOf(start);
    for (std::size_t i = 0; i < count; ++i) {
        if ((i & kStopCheckMask) == 0) RecipeStop::check();
        const std::size_t k = i % period;
        const float out = line[k];
        // Averaging with the next sample damps high harmonics fastest, as on a real string. The
        // old value was read first, so the first period plays the burst itself.
        line[k] = gain * 0.5f * (line[k] + line[(k + 1) % period]);
        const float t = static_cast<float>(i) / sampleRate_;
        add(first + i, out * amp * eventFade(t, decay));
    }
}

void Synth::partials(float start, float freq, float amp, const std::vector<Partial>& partials) {
    // Each partial becomes a separate sine tone: ratio 2.5 on 200 Hz sounds at 500 Hz.
    for (const Partial& p : partials) {
        Tone t;
        t.start = start;
        t.freq = freq * p.ratio;
        t.amp = amp * p.amp;
        t.env = Envelope::percussive(0.002f, p.decay);
        tone(t);
    }
}

void Synth::crackle(float start, float duration, float density, float amp, float cutoff) {
    RecipeStop::check();
    // Density is clicks per second: 20 over 1.5 s makes 30. The fraction is dropped, so a product
    // below 1 adds nothing.
    const int count = static_cast<int>(density * duration);
    for (int c = 0; c < count; ++c) {
        const float u = random_.uniform();
        const float at = start + u * duration;
        // Clicks thin out and soften towards the end, like embers or settling debris, instead of stopping
        // dead.
        const float fade = (1.0f - u) * std::sqrt(1.0f - u);
        // Multiplying two uniform numbers favours small values, averaging 0.25, so weak clicks are
        // common and strong ones rare.
        const float strength = amp * fade * (0.2f + 0.8f * random_.uniform() * random_.uniform());
        const float tau = random_.range(0.0008f, 0.004f);
        const std::size_t first = indexOf(at);
        // After five time constants the decay is below 1%, so the click can be cut there without a
        // fade.
        const std::size_t n = indexOf(tau * 5.0f);
        SvfFilter filter(SvfFilter::Mode::BandPass, sampleRate_);
        filter.set(cutoff * random_.range(0.7f, 1.4f), 1.2f);
        const float sign = random_.uniform() < 0.5f ? -1.0f : 1.0f;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / sampleRate_;
            // The strong first sample sets the band pass ringing, and the noise behind it roughens
            // the click.
            const float impulse = i == 0 ? sign * 4.0f : random_.bipolar();
            add(first + i, filter.process(impulse) * strength * std::exp(-t / tau));
        }
    }
}

// Samples are added one for one without resampling, so other must have the same sample rate to
// keep its pitch and speed.
void Synth::mix(const Synth& other, float start, float gain) {
    RecipeStop::check();
    const std::size_t first = indexOf(start);
    reserve(first + other.buffer_.size());
    for (std::size_t i = 0; i < other.buffer_.size(); ++i) buffer_[first + i] += other.buffer_[i] * gain;
}

void Synth::echo(float delay, float feedback, float mix) {
    RecipeStop::check();
    const std::size_t d = std::max<std::size_t>(1, indexOf(delay));
    const float fb = std::clamp(feedback, 0.0f, 0.95f);
    // Enough tail for the repeats to fall below -60 dB.
    const float repeats = fb > 0.0f ? std::ceil(std::log(0.001f) / std::log(fb)) : 1.0f;
    const std::size_t dry = buffer_.size();
    std::vector<float> wet(dry + d * static_cast<std::size_t>(repeats), 0.0f);
    // wet holds only the repeats, so mix scales them and leaves the dry sound untouched. Each
    // sample reads one already finished d samples earlier, which is why d is at least 1.
    for (std::size_t i = d; i < wet.size(); ++i) {
        if ((i & kStopCheckMask) == 0) RecipeStop::check();
        const float source = i - d < dry ? buffer_[i - d] : 0.0f;
        wet[i] = source + fb * wet[i - d];
    }
    buffer_.resize(wet.size(), 0.0f);
    for (std::size_t i = 0; i < wet.size(); ++i) buffer_[i] += mix * wet[i];
}

void Synth::saturate(float drive) {
    // Layers add up to arbitrary levels; normalising first makes drive mean the same on every sound.
    normalize(1.0f);
    // Maps full scale back to full scale while lifting quieter samples: with drive 2, 0.5 becomes
    // about 0.79. A drive of 0 would divide by zero.
    const float norm = 1.0f / std::tanh(drive);
    for (std::size_t i = 0; i < buffer_.size(); ++i) {
        if ((i & kStopCheckMask) == 0) RecipeStop::check();
        buffer_[i] = std::tanh(drive * buffer_[i]) * norm;
    }
}

void Synth::normalize(float peak) {
    float max = 0.0f;
    for (float s : buffer_) max = std::max(max, std::fabs(s));
    // Silence has no peak to scale by.
    if (max <= 0.0f) return;
    const float gain = peak / max;
    for (float& s : buffer_) s *= gain;
}

void Synth::fadeOut(float seconds) {
    const std::size_t n = std::min(buffer_.size(), indexOf(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end: the last sample becomes 0 and the gain nears 1 towards the
        // start of the fade.
        buffer_[buffer_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Synth::foldLoop(float seconds) {
    const std::size_t n = indexOf(seconds);
    if (n == 0) return;
    if (buffer_.size() < n) buffer_.resize(n, 0.0f);
    // With n = 100, sample 250 lands on 50, so a tail longer than the loop wraps several times. A
    // shorter buffer was padded with silence above, giving the loop its exact length.
    for (std::size_t i = n; i < buffer_.size(); ++i) buffer_[i % n] += buffer_[i];
    buffer_.resize(n);
}

std::shared_ptr<const AudioClip> Synth::build(std::string name) const {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate_, buffer_);
}

}  // namespace engine

/*
 * Synthesises the short clips for throws, impacts and interface feedback. Each recipe seeds a
 * Synth from the clip's name, layers tones and noise bursts on it, then normalises the sum and
 * builds the clip. Amplitudes therefore matter relative to the other layers of a sound, while the
 * normalise value sets how loud it ends up.
 */
#include "game/sounds/EffectRecipes.h"

#include <array>

#include "engine/audio/RecipeSeed.h"
#include "engine/audio/Synth.h"

namespace Game::Sounds {

using engine::AudioClip;
using engine::Envelope;
using engine::recipeSeed;
using engine::SvfFilter;
using engine::Synth;
using engine::SynthRandom;

using Mode = SvfFilter::Mode;

std::shared_ptr<const AudioClip> EffectRecipes::throwSound(const std::string& name, int variant) {
    constexpr std::array<float, 3> kPitch{1.0f, 0.88f, 1.1f};
    // The remainder keeps the index inside the table for every variant. Variant 4 picks entry 1,
    // 0.88, and the whoosh sweeps from 440 to 2288 Hz instead of 500 to 2600.
    const float k = kPitch[static_cast<std::size_t>(variant) % kPitch.size()];
    Synth s(recipeSeed(name));

    Synth::Noise air;  // the whoosh of the throw
    air.env = Envelope::percussive(0.07f, 0.24f);
    air.color = Synth::Color::Pink;
    air.mode = Mode::BandPass;
    air.cutoff = 500.0f * k;
    air.cutoffEnd = 2600.0f * k;
    air.q = 1.6f;
    air.amp = 1.0f;
    s.noise(air);

    Synth::Tone stretch;  // the blob stretching as it leaves the finger
    stretch.freq = 260.0f * k;
    stretch.freqEnd = 640.0f * k;
    stretch.glide = 0.12f;
    stretch.env = Envelope::percussive(0.008f, 0.16f);
    stretch.amp = 0.22f;
    s.tone(stretch);

    // Copied after the chirp is complete, so it glides in step an octave above, 520 to 1280 Hz at
    // pitch 1, but dies sooner.
    Synth::Tone shine = stretch;
    shine.wave = Synth::Wave::Triangle;
    shine.freq *= 2.0f;
    shine.freqEnd *= 2.0f;
    shine.env = Envelope::percussive(0.01f, 0.1f);
    shine.amp = 0.06f;
    s.tone(shine);

    s.normalize(0.6f);
    // Comes after the normalising, so the fade does not influence the measured peak.
    s.fadeOut(0.01f);
    return s.build(name);
}

std::shared_ptr<const AudioClip> EffectRecipes::impact(const std::string& name, int variant) {
    constexpr std::array<float, 3> kPitch{1.0f, 1.12f, 0.9f};
    const float f = kPitch[static_cast<std::size_t>(variant) % kPitch.size()];
    Synth s(recipeSeed(name));

    Synth::Tone thud;
    thud.freq = 170.0f * f;
    thud.freqEnd = 55.0f * f;
    thud.glide = 0.09f;
    thud.env = Envelope::percussive(0.002f, 0.22f);
    thud.amp = 0.9f;
    s.tone(thud);

    Synth::Noise splat;
    splat.env = Envelope::percussive(0.001f, 0.09f);
    splat.cutoff = 1800.0f * f;
    // Not scaled by the variant: the splats start at different brightness and all close down to
    // the same dullness.
    splat.cutoffEnd = 250.0f;
    splat.amp = 0.5f;
    s.noise(splat);

    Synth::Tone plop;
    // Starts 4 ms late, behind the attack of the thud.
    plop.start = 0.004f;
    plop.freq = 700.0f * f;
    plop.freqEnd = 320.0f * f;
    plop.glide = 0.04f;
    plop.env = Envelope::percussive(0.003f, 0.07f);
    plop.amp = 0.18f;
    s.tone(plop);

    Synth::Noise tick;  // the moment of contact
    tick.env = Envelope::percussive(0.0005f, 0.03f);
    tick.mode = Mode::BandPass;
    tick.cutoff = 3000.0f * f;
    tick.q = 2.0f;
    tick.amp = 0.15f;
    s.noise(tick);

    s.normalize(0.7f);
    return s.build(name);
}

std::shared_ptr<const AudioClip> EffectRecipes::uiClick(const std::string& name) {
    Synth s(recipeSeed(name));
    Synth::Tone body;
    body.freq = 2200.0f;
    body.freqEnd = 1500.0f;
    body.glide = 0.02f;
    body.env = Envelope::percussive(0.001f, 0.045f);
    body.amp = 0.5f;
    s.tone(body);

    Synth::Tone wood;
    wood.wave = Synth::Wave::Triangle;
    wood.freq = 1100.0f;
    wood.env = Envelope::percussive(0.001f, 0.03f);
    wood.amp = 0.25f;
    s.tone(wood);

    Synth::Noise snap;
    snap.env = Envelope::percussive(0.0003f, 0.012f);
    snap.mode = Mode::HighPass;
    snap.cutoff = 4000.0f;
    snap.amp = 0.3f;
    s.noise(snap);

    // Lower than the throw's 0.6 and the impact's 0.7, so interface sounds sit under the gameplay.
    s.normalize(0.45f);
    return s.build(name);
}

std::shared_ptr<const AudioClip> EffectRecipes::uiPop(const std::string& name) {
    Synth s(recipeSeed(name));
    Synth::Tone bubble;
    bubble.freq = 420.0f;
    bubble.freqEnd = 980.0f;
    bubble.glide = 0.05f;
    bubble.env = Envelope::percussive(0.002f, 0.09f);
    bubble.amp = 0.6f;
    s.tone(bubble);

    // Shares the bubble's glide and envelope, so the two rise as one sound: 840 to 1960 Hz over
    // 420 to 980.
    Synth::Tone overtone = bubble;
    overtone.freq *= 2.0f;
    overtone.freqEnd *= 2.0f;
    overtone.amp = 0.12f;
    s.tone(overtone);

    s.normalize(0.45f);
    return s.build(name);
}

}  // namespace Game::Sounds

/*
 * Synthesises the explosion clips, one recipe per element plus a larger one for the enemy. The
 * element entry point turns a level into a Scale, hands it with a freshly seeded Synth to the
 * matching recipe, then normalises, fades and builds. Recipes add layers through the two small
 * helpers and end with effects such as saturation or echo, which act on all that was laid down
 * before them. Random draws come from the Synth's own generator, so adding or reordering them
 * changes the sounds that follow.
 */
#include "game/sounds/ExplosionRecipes.h"

#include <algorithm>

#include "engine/audio/RecipeSeed.h"
#include "engine/audio/Synth.h"

namespace Game::Sounds {

using engine::AudioClip;
using engine::Envelope;
using engine::recipeSeed;
using engine::SvfFilter;
using engine::Synth;
using engine::SynthRandom;
namespace {

using Mode = SvfFilter::Mode;
using Wave = Synth::Wave;
using Color = Synth::Color;

// How a level scales its explosion: duration, pitch and final peak.
struct Scale {
    // Multiplies decays and time windows, and the number of bubbles, tinks or chunks.
    float size;
    // Multiplies frequencies and filter cutoffs; below 1 the sound is deeper.
    float pitch;
    // The value the finished mix is normalised to, whatever its layers add up to.
    float peak;
};

// The attack is fixed at 2 ms, so a larger explosion hits as sharply as a small one and only rings
// longer.
Synth::Tone boom(float freq, float freqEnd, float glide, float decay, float amp) {
    Synth::Tone t;
    t.freq = freq;
    t.freqEnd = freqEnd;
    t.glide = glide;
    t.env = Envelope::percussive(0.002f, decay);
    t.amp = amp;
    return t;
}

// Colour, resonance and start time keep their defaults; callers that need others set them on the
// returned value before adding it.
Synth::Noise burst(Mode mode, float cutoff, float cutoffEnd, float attack, float decay, float amp) {
    Synth::Noise n;
    n.mode = mode;
    n.cutoff = cutoff;
    n.cutoffEnd = cutoffEnd;
    n.env = Envelope::percussive(attack, decay);
    n.amp = amp;
    return n;
}

void fire(Synth& s, Scale k) {
    // Only the opening cutoff follows the pitch. At level 3 it falls from 2940 to 260 Hz while the
    // decay grows to 1.26 seconds.
    s.noise(burst(Mode::LowPass, 4200.0f * k.pitch, 260.0f, 0.004f, 0.7f * k.size, 0.8f));  // the whoomp
    Synth::Noise roar = burst(Mode::BandPass, 900.0f * k.pitch, 400.0f, 0.03f, 0.5f * k.size, 0.45f);
    roar.color = Color::Pink;
    s.noise(roar);
    s.tone(boom(110.0f * k.pitch, 38.0f * k.pitch, 0.25f * k.size, 0.55f * k.size, 0.9f));
    s.crackle(0.03f, 0.6f * k.size, 70.0f, 0.5f, 3200.0f);
    // Applied last so that the layers distort together and fuse into one body.
    s.saturate(1.6f);
}

void water(Synth& s, Scale k) {
    Synth::Noise splash =
        burst(Mode::BandPass, 3200.0f * k.pitch, 700.0f * k.pitch, 0.002f, 0.45f * k.size, 1.0f);
    splash.q = 1.3f;
    s.noise(splash);
    s.tone(boom(140.0f * k.pitch, 60.0f, 0.12f, 0.3f * k.size, 0.7f));
    // Bubbles rise in pitch as they shrink.
    const int bubbles = static_cast<int>(10.0f * k.size);
    // The count is truncated: 10, 13 and 18 bubbles at levels 1 to 3, with 13.5 becoming 13.
    for (int i = 0; i < bubbles; ++i) {
        Synth::Tone b;
        // The window widens with the size, ending near 0.47 seconds at level 1 and 0.83 at level
        // 3, so more bubbles do not crowd together.
        b.start = 0.02f + s.random().uniform() * 0.45f * k.size;
        b.freq = s.random().range(450.0f, 1300.0f) * k.pitch;
        b.freqEnd = b.freq * 1.8f;
        b.glide = 0.04f;
        b.env = Envelope::percussive(0.002f, 0.06f);
        b.amp = s.random().range(0.12f, 0.3f);
        s.tone(b);
    }
    s.echo(0.07f, 0.25f, 0.2f);
}

void ice(Synth& s, Scale k) {
    const float base = 1650.0f * k.pitch;
    // Glass-like inharmonic partials, then a second struck shard a fourth above.
    const std::vector<Synth::Partial> glass{{1.0f, 1.0f, 0.9f * k.size},
                                            {2.76f, 0.6f, 0.6f * k.size},
                                            {5.40f, 0.35f, 0.4f * k.size},
                                            {8.93f, 0.2f, 0.25f * k.size}};
    s.partials(0.0f, base, 0.35f, glass);
    // Strikes 30 ms after the first, at about 2203 Hz against 1650 at level 1; both follow the
    // pitch, so the interval holds at each level.
    s.partials(0.03f, base * 1.335f, 0.22f, glass);
    s.noise(burst(Mode::HighPass, 5500.0f, 0.0f, 0.001f, 0.18f * k.size, 0.5f));
    // Truncated to 14, 18 and 25 for the three levels.
    const int tinks = static_cast<int>(14.0f * k.size);
    for (int i = 0; i < tinks; ++i) {
        Synth::Tone t;
        t.start = s.random().uniform() * 0.35f * k.size;
        // Not scaled by the pitch: a bigger ice blast has more tinks over a longer time, in the
        // same range.
        t.freq = s.random().range(2800.0f, 6500.0f);
        t.env = Envelope::percussive(0.0008f, 0.07f);
        t.amp = s.random().range(0.05f, 0.18f);
        s.tone(t);
    }
    s.tone(boom(200.0f * k.pitch, 90.0f, 0.0f, 0.18f, 0.5f));
    s.crackle(0.0f, 0.12f * k.size, 200.0f, 0.35f, 6000.0f);
    s.echo(0.09f, 0.3f, 0.25f);
}

void plant(Synth& s, Scale k) {
    s.tone(boom(380.0f * k.pitch, 140.0f * k.pitch, 0.05f, 0.16f, 0.8f));  // the seed pod bursting
    s.pluck(0.005f, 196.0f * k.pitch, 0.55f, 0.5f * k.size, 0.45f);        // woody body
    // A fifth above the first string (294 / 196 = 1.5) and 25 ms later, so the two read as a quick
    // strum.
    s.pluck(0.03f, 294.0f * k.pitch, 0.4f, 0.45f * k.size, 0.5f);
    Synth::Noise rustle = burst(Mode::BandPass, 2600.0f, 1800.0f, 0.02f, 0.35f * k.size, 0.35f);
    rustle.color = Color::Pink;
    rustle.q = 0.8f;
    s.noise(rustle);
    s.crackle(0.02f, 0.3f * k.size, 50.0f, 0.25f, 2200.0f);  // twigs
}

void electric(Synth& s, Scale k) {
    Synth::Tone zap;  // a falling "pew" wobbling fast enough to buzz
    zap.wave = Wave::Square;
    zap.freq = 1600.0f * k.pitch;
    zap.freqEnd = 180.0f * k.pitch;
    zap.glide = 0.25f * k.size;
    zap.vibratoHz = 38.0f;
    zap.vibratoCents = 300.0f;
    zap.lowpass = 4000.0f;
    zap.env = Envelope::percussive(0.002f, 0.45f * k.size);
    zap.amp = 0.45f;
    s.tone(zap);

    Synth::Tone hum;
    hum.wave = Wave::Saw;
    hum.freq = 110.0f * k.pitch;
    // Three slightly detuned voices beat against each other, which keeps the hum from sounding
    // like a steady tone.
    hum.voices = 3;
    hum.detuneCents = 20.0f;
    hum.lowpass = 1800.0f;
    hum.env = Envelope::percussive(0.005f, 0.5f * k.size);
    hum.amp = 0.3f;
    s.tone(hum);

    s.crackle(0.0f, 0.35f * k.size, 260.0f, 0.6f, 5000.0f);  // sparks
    s.noise(burst(Mode::HighPass, 3000.0f, 0.0f, 0.001f, 0.1f, 0.5f));
    s.saturate(2.0f);
}

void spectral(Synth& s, Scale k) {
    // A minor chord in unison voices, falling a fourth like a sigh, with a breath of noise and a long echo.
    const float root = 330.0f * k.pitch;
    // Equal-tempered ratios of a minor third and a fifth, three and seven semitones above the
    // root.
    for (float ratio : {1.0f, 1.1892f, 1.4983f}) {
        Synth::Tone v;
        // The exact comparison holds because the root's ratio is the literal 1; only that voice
        // gets the brighter wave.
        v.wave = ratio == 1.0f ? Wave::Triangle : Wave::Sine;
        v.freq = root * ratio;
        v.freqEnd = v.freq * 0.75f;
        v.voices = 3;
        v.detuneCents = 14.0f;
        v.vibratoHz = 5.5f;
        v.vibratoCents = 25.0f;
        v.env = Envelope{0.04f, 0.9f * k.size, 0.0f, 0.3f};
        v.amp = 0.25f;
        s.tone(v);
    }
    Synth::Noise breath = burst(Mode::BandPass, 700.0f, 2200.0f, 0.06f, 0.6f * k.size, 0.35f);
    breath.color = Color::Pink;
    breath.q = 2.5f;
    s.noise(breath);
    s.tone(boom(90.0f * k.pitch, 50.0f, 0.0f, 0.3f, 0.5f));
    s.echo(0.13f, 0.45f, 0.4f);
}

void rock(Synth& s, Scale k) {
    Synth::Noise rumble = burst(Mode::LowPass, 900.0f * k.pitch, 180.0f, 0.002f, 0.6f * k.size, 1.0f);
    rumble.color = Color::Brown;
    s.noise(rumble);
    s.tone(boom(85.0f * k.pitch, 32.0f, 0.3f, 0.5f * k.size, 0.9f));
    s.crackle(0.01f, 0.5f * k.size, 140.0f, 0.55f, 1400.0f);  // gravel
    const int chunks = static_cast<int>(4.0f * k.size);
    for (int i = 0; i < chunks; ++i) {
        // The end frequency is passed as 0 for now, since it depends on the start drawn here; the
        // next line sets it, 100 Hz falling to 60.
        Synth::Tone c = boom(s.random().range(90.0f, 160.0f) * k.pitch, 0.0f, 0.0f, 0.1f, 0.3f);
        c.freqEnd = c.freq * 0.6f;
        // The upper bound stays above the lower because the smallest size is 1.
        c.start = s.random().range(0.05f, 0.45f * k.size);
        s.tone(c);
    }
    Synth::Noise crack = burst(Mode::BandPass, 1800.0f, 0.0f, 0.001f, 0.06f, 0.4f);
    s.noise(crack);
    s.saturate(2.2f);
}

void bomb(Synth& s, Scale k) {
    s.noise(burst(Mode::HighPass, 2500.0f, 0.0f, 0.0005f, 0.03f, 0.7f));  // detonation snap
    s.tone(boom(120.0f * k.pitch, 28.0f * k.pitch, 0.35f * k.size, 0.8f * k.size, 1.0f));
    s.noise(burst(Mode::LowPass, 3000.0f * k.pitch, 120.0f, 0.003f, 1.0f * k.size, 0.9f));
    // The longest layer, 2.16 seconds of decay at level 3, left rumbling when the others are gone.
    Synth::Noise tail = burst(Mode::LowPass, 300.0f, 0.0f, 0.05f, 1.2f * k.size, 0.5f);
    tail.color = Color::Brown;
    s.noise(tail);
    s.crackle(0.05f, 0.5f * k.size, 40.0f, 0.3f, 2500.0f);  // debris
    s.saturate(2.5f);
}

}  // namespace

std::shared_ptr<const AudioClip> ExplosionRecipes::element(const std::string& name, std::string_view element,
                                                           int level) {
    // The array length follows kLevels: raising that without adding a row here would leave a level
    // of zeros, with no duration and no peak.
    constexpr std::array<Scale, kLevels> kScales{Scale{1.0f, 1.0f, 0.62f}, Scale{1.35f, 0.84f, 0.76f},
                                                 Scale{1.8f, 0.7f, 0.9f}};
    // Clamped before the subtraction, so level 0 uses the first row and level 7 the last instead
    // of reading outside the table.
    const Scale k = kScales[static_cast<std::size_t>(std::clamp(level, 1, kLevels) - 1)];
    Synth s(recipeSeed(name));
    // Names must match exactly, case included. The bomb has no test of its own and is reached
    // through the final else, like an unknown name.
    if (element == "fire")
        fire(s, k);
    else if (element == "water")
        water(s, k);
    else if (element == "ice")
        ice(s, k);
    else if (element == "plant")
        plant(s, k);
    else if (element == "electric")
        electric(s, k);
    else if (element == "spectral")
        spectral(s, k);
    else if (element == "rock")
        rock(s, k);
    else
        bomb(s, k);
    // After the recipe's saturation and echo, which change the peak; the order keeps levels at
    // 0.62, 0.76 and 0.9.
    s.normalize(k.peak);
    s.fadeOut(0.02f);
    return s.build(name);
}

std::shared_ptr<const AudioClip> ExplosionRecipes::enemy(const std::string& name) {
    Synth s(recipeSeed(name));
    s.noise(burst(Mode::HighPass, 2000.0f, 0.0f, 0.0005f, 0.05f, 0.8f));
    // Written out in fixed values rather than through a Scale, with decays beyond those of a level
    // 3 element.
    s.tone(boom(100.0f, 25.0f, 0.5f, 1.6f, 1.0f));
    s.noise(burst(Mode::LowPass, 5000.0f, 100.0f, 0.002f, 1.8f, 0.9f));
    Synth::Noise rumble = burst(Mode::LowPass, 250.0f, 0.0f, 0.1f, 2.4f, 0.6f);
    rumble.color = Color::Brown;
    s.noise(rumble);
    // The body giving way in a few after-blasts.
    for (float at : {0.18f, 0.42f, 0.7f}) {
        Synth::Tone after = boom(140.0f, 40.0f, 0.2f, 0.5f, 0.45f);
        after.start = at;
        s.tone(after);
        Synth::Noise blast = burst(Mode::LowPass, 2500.0f, 200.0f, 0.002f, 0.4f, 0.4f);
        // The same start as the tone, so that each after-blast is heard as one hit.
        blast.start = at;
        s.noise(blast);
    }
    s.crackle(0.1f, 1.5f, 60.0f, 0.35f, 2000.0f);
    // The creature deflating: a falling whistle gives the blast a touch of character.
    Synth::Tone sigh;
    sigh.start = 0.05f;
    sigh.freq = 900.0f;
    sigh.freqEnd = 200.0f;
    sigh.vibratoHz = 7.0f;
    sigh.vibratoCents = 40.0f;
    sigh.env = Envelope{0.05f, 1.0f, 0.0f, 0.2f};
    sigh.amp = 0.12f;
    s.tone(sigh);
    // Ahead of the echo, so the repeats are added to the distorted blast and not distorted again
    // with it.
    s.saturate(2.0f);
    s.echo(0.11f, 0.3f, 0.25f);
    s.normalize(0.95f);
    s.fadeOut(0.05f);
    return s.build(name);
}

}  // namespace Game::Sounds

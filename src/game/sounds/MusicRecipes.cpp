/*
 * Composes the win jingle, the fail jingle and the looping theme from a small set of synthesised
 * instruments. The instrument helpers take a start in seconds and, where they are pitched, a MIDI
 * note, and add their layers to the Synth they are given. The theme is written in beats and
 * converted through kBeat, while the jingles are timed directly in seconds. Each piece is
 * normalised after its last note, so the amplitudes inside it only set the balance between parts.
 */
#include "game/sounds/MusicRecipes.h"

#include <array>
#include <vector>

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

constexpr float kThemeBpm = 112.0f;
// Seconds per beat, about 0.536.
constexpr float kBeat = 60.0f / kThemeBpm;
// Eight bars of four beats, about 17.14 seconds. The melody table and the two backing passes are
// written for this length and must change with it.
constexpr int kThemeBeats = 32;

// Marimba-like bar: the fundamental with the bar's characteristic high, fast-dying partials.
void mallet(Synth& s, float start, float note, float amp, float decay) {
    s.partials(start, Synth::midi(note), amp,
               {{1.0f, 1.0f, decay}, {3.93f, 0.22f, decay * 0.25f}, {9.2f, 0.05f, 0.06f}});
}

void bell(Synth& s, float start, float note, float amp) {
    s.partials(start, Synth::midi(note), amp, {{1.0f, 1.0f, 0.8f}, {2.0f, 0.4f, 0.5f}, {3.01f, 0.2f, 0.3f}});
}

void pad(Synth& s, float start, float note, float length, float amp) {
    Synth::Tone t;
    t.start = start;
    // The note is held for this long and then released, so the pad sounds on a little past its
    // length.
    t.gate = length;
    t.freq = Synth::midi(note);
    t.wave = Wave::Saw;
    t.voices = 3;
    t.detuneCents = 12.0f;
    t.lowpass = 700.0f;
    t.lowpassEnv = 600.0f;
    t.q = 0.8f;
    t.env = Envelope::adsr(0.25f, 0.8f, 0.7f, 0.5f);
    t.amp = amp;
    s.tone(t);
}

void bass(Synth& s, float start, float note, float amp) {
    s.pluck(start, Synth::midi(note), amp, 0.6f, 0.2f);
    Synth::Tone body;  // the pluck alone is thin on small speakers
    body.start = start;
    body.wave = Wave::Triangle;
    body.freq = Synth::midi(note);
    body.env = Envelope::percussive(0.004f, 0.4f);
    body.amp = amp * 0.5f;
    s.tone(body);
}

void kick(Synth& s, float start, float amp) {
    Synth::Tone t;
    t.start = start;
    t.freq = 130.0f;
    t.freqEnd = 45.0f;
    t.glide = 0.06f;
    t.env = Envelope::percussive(0.001f, 0.25f);
    t.amp = amp;
    s.tone(t);
}

void hat(Synth& s, float start, float amp) {
    Synth::Noise n;
    n.start = start;
    n.mode = Mode::HighPass;
    n.cutoff = 7000.0f;
    n.env = Envelope::percussive(0.001f, 0.05f);
    n.amp = amp;
    s.noise(n);
}

void snare(Synth& s, float start, float amp) {
    Synth::Noise n;
    n.start = start;
    n.mode = Mode::BandPass;
    n.cutoff = 1800.0f;
    n.q = 0.9f;
    n.env = Envelope::percussive(0.001f, 0.16f);
    n.amp = amp;
    s.noise(n);
    Synth::Tone t;
    t.start = start;
    t.wave = Wave::Triangle;
    t.freq = 190.0f;
    t.freqEnd = 150.0f;
    t.env = Envelope::percussive(0.001f, 0.08f);
    t.amp = amp * 0.6f;
    s.tone(t);
}

void brass(Synth& s, float start, float note, float gate, float amp, bool waver) {
    Synth::Tone t;
    t.start = start;
    t.gate = gate;
    t.freq = Synth::midi(note);
    t.wave = Wave::Saw;
    t.voices = 2;
    t.detuneCents = 6.0f;
    // The filter opens with the envelope and closes again: the "wah" of a muted horn.
    t.lowpass = 300.0f;
    t.lowpassEnv = 1800.0f;
    t.q = 1.2f;
    t.env = Envelope::adsr(0.04f, 0.25f, 0.6f, 0.12f);
    t.amp = amp;
    if (waver) {
        // Sags by about half a semitone (0.97 is some 53 cents down), while the delayed vibrato
        // lets the note speak first.
        t.freqEnd = t.freq * 0.97f;
        t.vibratoHz = 5.0f;
        t.vibratoCents = 40.0f;
        t.vibratoDelay = 0.2f;
    }
    s.tone(t);
    // Copied after the waver is set, so the lower horn droops and wobbles with the upper one.
    Synth::Tone low = t;  // an octave below gives the horn its weight
    low.wave = Wave::Triangle;
    low.freq /= 2.0f;
    // Halved along with the start, or the octave would drift apart during the sag.
    low.freqEnd /= 2.0f;
    low.voices = 1;
    low.lowpass = 0.0f;
    low.amp = amp * 0.3f;
    s.tone(low);
}

struct Note {
    // Onset in beats from the start of the theme.
    float beat;
    // Length in beats; it stretches the decay and does not cut the note off.
    float beats;
    float pitch;
};

struct Chord {
    float root;  // bass note
    // MIDI notes, voiced close to the neighbouring chords so that the pad moves in small steps.
    std::array<float, 3> tones;
};

}  // namespace

std::shared_ptr<const AudioClip> MusicRecipes::win(const std::string& name) {
    Synth s(recipeSeed(name));
    constexpr std::array<float, 4> kRun{67.0f, 72.0f, 76.0f, 79.0f};  // G4 C5 E5 G5
    for (std::size_t i = 0; i < kRun.size(); ++i)
        mallet(s, 0.1f * static_cast<float>(i), kRun[i], 0.5f, 0.6f);
    // The run starts its last note at 0.3 seconds, so the chord lands after a slightly longer gap
    // and sounds like an arrival.
    constexpr float kChordAt = 0.45f;
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
        mallet(s, kChordAt, note, 0.4f, 1.4f);
        pad(s, kChordAt, note, 0.9f, 0.12f);
    }
    bass(s, kChordAt, 48.0f, 0.6f);
    // Sparkles climbing the pentatonic above the chord.
    constexpr std::array<float, 6> kSparkle{96.0f, 98.0f, 100.0f, 103.0f, 105.0f, 108.0f};
    for (std::size_t i = 0; i < kSparkle.size(); ++i) {
        // The first sparkle comes 80 ms after the chord, at 0.53 seconds, and the last at 0.98,
        // while the chord still rings.
        bell(s, kChordAt + 0.08f + 0.09f * static_cast<float>(i), kSparkle[i], 0.07f);
    }
    s.echo(0.15f, 0.3f, 0.25f);
    s.normalize(0.8f);
    s.fadeOut(0.1f);
    return s.build(name);
}

std::shared_ptr<const AudioClip> MusicRecipes::fail(const std::string& name) {
    Synth s(recipeSeed(name));
    constexpr std::array<float, 4> kNotes{58.0f, 57.0f, 56.0f, 55.0f};  // Bb3 A3 Ab3 G3
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const bool last = i + 1 == kNotes.size();
        // Notes start every 0.42 seconds and the first three are held for 0.32, which separates
        // them; the last is held for 0.95 and wavers.
        brass(s, 0.42f * static_cast<float>(i), kNotes[i], last ? 0.95f : 0.32f, 0.5f, last);
    }
    s.normalize(0.75f);
    s.fadeOut(0.1f);
    return s.build(name);
}

float MusicRecipes::themeLength() {
    return kBeat * kThemeBeats;
}

std::shared_ptr<const AudioClip> MusicRecipes::theme(const std::string& name) {
    Synth s(recipeSeed(name));
    // C - Am - F - G, twice.
    const std::array<Chord, 4> chords{
        Chord{48.0f, {60.0f, 64.0f, 67.0f}}, Chord{45.0f, {57.0f, 60.0f, 64.0f}},
        Chord{41.0f, {57.0f, 60.0f, 65.0f}}, Chord{43.0f, {55.0f, 59.0f, 62.0f}}};
    // Onset, length and MIDI pitch. Each line is one bar of the chord named beside it, and the
    // last note ends on beat 32, where the loop restarts.
    const std::vector<Note> melody{
        {0, 1, 72},        {1, 0.5f, 76},     {1.5f, 0.5f, 79},  {2, 1, 81},  {3, 1, 79},   // C
        {4, 1, 76},        {5, 0.5f, 72},     {5.5f, 0.5f, 76},  {6, 2, 69},                // Am
        {8, 1, 77},        {9, 0.5f, 76},     {9.5f, 0.5f, 74},  {10, 1, 72}, {11, 1, 69},  // F
        {12, 1, 71},       {13, 0.5f, 74},    {13.5f, 0.5f, 79}, {14, 2, 74},               // G
        {16, 1, 72},       {17, 0.5f, 76},    {17.5f, 0.5f, 79}, {18, 1, 84}, {19, 0.5f, 83},
        {19.5f, 0.5f, 81},                                                                  // C
        {20, 1, 81},       {21, 0.5f, 79},    {21.5f, 0.5f, 76}, {22, 2, 72},               // Am
        {24, 0.5f, 77},    {24.5f, 0.5f, 79}, {25, 1, 81},       {26, 1, 79}, {27, 1, 76},  // F
        {28, 1, 74},       {29, 1, 67},       {30, 1, 71},       {31, 1, 74},               // G
    };
    // A mallet cannot sustain, so longer notes ring longer: 0.475 seconds for half a beat, 0.85
    // for two.
    for (const Note& n : melody) mallet(s, n.beat * kBeat, n.pitch, 0.3f, 0.35f + 0.25f * n.beats);

    // The backing (pad, bass, drums) is the same four bars twice: render it once and lay it down twice.
    Synth backing(recipeSeed(name + "/backing"));
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const float barStart = static_cast<float>(bar * 4) * kBeat;
        for (float tone : chord.tones) pad(backing, barStart, tone, 4.0f * kBeat, 0.05f);
        // Root on the downbeat, the fifth on beat three, a light octave push before the next bar.
        bass(backing, barStart, chord.root, 0.45f);
        // Beat three lies two beats after the bar's start, and seven semitones make the fifth.
        bass(backing, barStart + 2.0f * kBeat, chord.root + 7.0f, 0.35f);
        bass(backing, barStart + 3.5f * kBeat, chord.root + 12.0f, 0.25f);
        for (int beat = 0; beat < 4; ++beat) {
            const float at = barStart + static_cast<float>(beat) * kBeat;
            // Kick on beats one and three, snare on two and four; the hat falls half a beat after
            // each, a little louder behind the snare.
            if (beat % 2 == 0)
                kick(backing, at, 0.5f);
            else
                snare(backing, at, 0.2f);
            hat(backing, at + 0.5f * kBeat, beat % 2 == 0 ? 0.1f : 0.14f);
        }
    }
    s.mix(backing, 0.0f);
    // Sixteen beats in, about 8.57 seconds, so the tail of the first pass rings under the start of
    // the second.
    s.mix(backing, 16.0f * kBeat);
    // The second half gets a soft arpeggio as a lift.
    for (int bar = 4; bar < kThemeBeats / 4; ++bar) {
        // Bars 4 to 7 wrap round to chords 0 to 3, in line with the second backing pass.
        const Chord& chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        const float barStart = static_cast<float>(bar * 4) * kBeat;
        for (int step = 0; step < 8; ++step) {
            // Eight steps over three tones, begun afresh each bar: over C this plays 72 76 79 72
            // 76 79 72 76, an octave above the pad.
            const float note = chord.tones[static_cast<std::size_t>(step) % 3] + 12.0f;
            s.pluck(barStart + static_cast<float>(step) * 0.5f * kBeat, Synth::midi(note), 0.08f, 0.4f, 0.6f);
        }
    }
    // Ringing tails of the last bar land on the first, so the loop seam is inaudible.
    s.foldLoop(themeLength());
    // Follows the fold, because the tails added to the first bar can raise the peak. There is no
    // fade-out as in the jingles: it would leave a dip at the seam.
    s.normalize(0.55f);
    return s.build(name);
}

}  // namespace Game::Sounds

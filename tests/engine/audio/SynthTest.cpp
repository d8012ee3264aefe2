/*
 * Checks envelope gain curves and the samples a Synth renders with them. Each Synth test renders
 * one or more voices into the object's own buffer at a low sample rate and then measures length,
 * peak, zero crossings or equality. Passes such as foldLoop and normalize rework what the buffer
 * already holds, so the voice has to be rendered first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Envelope.h"
#include "engine/audio/Synth.h"

using namespace engine;

TEST(Envelope, RisesDecaysByItsT60AndReleasesAfterTheGate) {
    const Envelope perc = Envelope::percussive(0.01f, 0.5f);
    EXPECT_FLOAT_EQ(perc.at(0.0f, Synth::kForever), 0.0f);
    EXPECT_NEAR(perc.at(0.01f, Synth::kForever), 1.0f, 1e-4f);
    EXPECT_NEAR(perc.at(0.01f + 0.25f, Synth::kForever), std::pow(10.0f, -1.5f), 1e-4f);  // -30 dB halfway
    EXPECT_NEAR(perc.length(Synth::kForever), 0.51f, 1e-6f);

    // With the gate closing at 2 s, 2.15 is halfway through the 0.3 s release and has lost 30 of
    // its 60 dB from the sustain level 0.5. Past 2.3 the level is exactly zero.
    const Envelope held = Envelope::adsr(0.01f, 0.2f, 0.5f, 0.3f);
    EXPECT_NEAR(held.at(1.0f, 2.0f), 0.5f, 1e-3f);  // sustaining
    EXPECT_NEAR(held.at(2.15f, 2.0f), 0.5f * std::pow(10.0f, -1.5f), 1e-3f);
    EXPECT_FLOAT_EQ(held.at(2.31f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(held.length(2.0f), 2.3f);
}

TEST(Synth, ToneHasItsPitchAndEnvelope) {
    Synth s(1, 8000);
    Synth::Tone t;
    t.freq = 500.0f;
    t.amp = 0.5f;
    t.env = Envelope::adsr(0.001f, 0.1f, 1.0f, 0.01f);
    t.gate = 0.5f;
    s.tone(t);
    const auto& b = s.buffer();
    EXPECT_NEAR(s.length(), 0.51f, 0.001f);
    // Count upward zero crossings over the sustained part: 500 Hz gives 500 per second.
    int crossings = 0;
    // Samples 800 to 3999 lie after the 0.1 s decay and before the gate ends at 0.5 s: 0.4 s at
    // 500 Hz makes 200 crossings.
    for (std::size_t i = 800; i < 4000; ++i) crossings += (b[i - 1] < 0.0f && b[i] >= 0.0f) ? 1 : 0;
    EXPECT_NEAR(crossings, 200, 2);
    float peak = 0.0f;
    for (float v : b) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST(Synth, FoldLoopCarriesTailsOntoTheStart) {
    Synth s(1, 1000);
    Synth::Tone late;
    late.start = 0.9f;
    // Ends at about 0.9 + 0.501 = 1.4 s, which leaves 0.4 s beyond the loop point to fold.
    late.env = Envelope::percussive(0.001f, 0.5f);
    s.tone(late);
    ASSERT_GT(s.length(), 1.3f);
    s.foldLoop(1.0f);
    EXPECT_FLOAT_EQ(s.length(), 1.0f);
    float early = 0.0f;
    for (std::size_t i = 0; i < 100; ++i) early = std::max(early, std::fabs(s.buffer()[i]));
    EXPECT_GT(early, 0.01f);
}

TEST(Synth, SameSeedSameSoundOtherSeedOtherNoise) {
    auto render = [](std::uint64_t seed) {
        Synth s(seed, 8000);
        Synth::Noise n;
        n.env = Envelope::percussive(0.001f, 0.2f);
        n.cutoff = 1000.0f;
        s.noise(n);
        s.crackle(0.0f, 0.2f, 100.0f, 0.5f, 2000.0f);
        return s.buffer();
    };
    EXPECT_EQ(render(7), render(7));
    EXPECT_NE(render(7), render(8));
}

TEST(Synth, NormalizeAndSaturateStayWithinFullScale) {
    Synth s(3, 8000);
    Synth::Tone loud;
    loud.amp = 4.0f;
    loud.env = Envelope::percussive(0.001f, 0.1f);
    s.tone(loud);
    s.saturate(3.0f);
    float peak = 0.0f;
    for (float v : s.buffer()) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f);
    s.normalize(0.5f);
    // Starts over, or the larger peak from before normalize would win.
    peak = 0.0f;
    for (float v : s.buffer()) peak = std::max(peak, std::fabs(v));
    EXPECT_FLOAT_EQ(peak, 0.5f);
}

/*
 * Checks the synthesized sound bank: that it holds each expected clip, that the samples are
 * usable, and that rendering repeats exactly. The bank is rendered once for the suite and the
 * tests only read it, so they can run in any order. Most checks work directly on the samples,
 * comparing clips by level, by element and across the loop point of the theme. The last test
 * writes a clip to disk and inspects the resulting file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/SoundBank.h"
#include "game/sounds/ExplosionRecipes.h"
#include "game/sounds/MusicRecipes.h"
#include "game/sounds/StockSounds.h"

using namespace engine;
using namespace Game::Sounds;

namespace {

// Rendering the stock bank is the costly part; every case reads the same one.
class StockSoundsTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, and its counterpart below frees the bank after
    // the last. The pointer is static because each test gets a new fixture object.
    static void SetUpTestSuite() { bank_ = new SoundBank(Game::Sounds::StockSounds::Create()); }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    static const SoundBank& bank() { return *bank_; }

  private:
    static SoundBank* bank_;
};

SoundBank* StockSoundsTest::bank_ = nullptr;

// Builds the key under which an explosion is stored: "water" and 2 give "explosion_water_2".
std::string explosionName(std::string_view element, int level) {
    return "explosion_" + std::string(element) + "_" + std::to_string(level);
}

}  // namespace

TEST_F(StockSoundsTest, HasEverySoundTheGameAsksFor) {
    for (const char* name : {"throw", "throw_2", "impact", "impact_2", "impact_3", "enemy_explosion", "win",
                             "fail", "theme", "ui_click", "ui_pop"}) {
        EXPECT_TRUE(bank().contains(name)) << name;
    }
    for (std::string_view element : ExplosionRecipes::kElements) {
        for (int level = 1; level <= 3; ++level) EXPECT_TRUE(bank().contains(explosionName(element, level)));
    }
    // An exact total of 35, the 11 names above plus 8 elements at 3 levels. An extra or unlisted
    // clip fails here even though every lookup succeeded.
    EXPECT_EQ(bank().size(), 11u + 8u * 3u);
}

TEST_F(StockSoundsTest, EveryClipIsAudibleBoundedAndClickFree) {
    for (const std::string& name : bank().names()) {
        const auto clip = bank().get(name);
        const auto& s = clip->samples();
        SCOPED_TRACE(name);
        // An assertion rather than an expectation, because front() and back() below need a clip
        // that is not empty.
        ASSERT_GT(s.size(), 1000u);
        EXPECT_LE(clip->duration(), 18.0);
        EXPECT_GT(clip->rms(), 0.02f);
        EXPECT_LE(clip->peak(), 0.96f);
        // Stops at the first NaN or infinity, so one broken clip does not report thousands of
        // failures.
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
        // A clip that starts or stops at a high level clicks.
        EXPECT_LT(std::fabs(s.front()), 0.05f);
        // The theme is left out because it loops: its end runs into its start instead of silence,
        // and its seam has its own test.
        if (name != "theme") {
            EXPECT_LT(std::fabs(s.back()), 0.01f);
        }
    }
}

TEST_F(StockSoundsTest, ThemeLoopsSeamlesslyOverWholeBars) {
    const auto theme = bank().get("theme");
    // The tolerance is one sample period, since a length in seconds can only be met to the nearest
    // whole sample.
    EXPECT_NEAR(theme->duration(), MusicRecipes::themeLength(), 1.0 / theme->sampleRate());
    const auto& s = theme->samples();
    // Across the seam the wave moves no more than it does between any two neighbouring samples inside.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
}

// Compares the two ends of the range only, so level 2 is not checked against its neighbours.
TEST_F(StockSoundsTest, HigherLevelExplosionsAreLongerAndLouder) {
    for (std::string_view element : ExplosionRecipes::kElements) {
        SCOPED_TRACE(std::string(element));
        const auto one = bank().get(explosionName(element, 1));
        const auto three = bank().get(explosionName(element, 3));
        EXPECT_GT(three->duration(), one->duration());
        EXPECT_GT(three->peak(), one->peak());
    }
}

TEST_F(StockSoundsTest, ElementsSoundDifferent) {
    // Same level, different elements: the clips must not be near-copies of one another.
    for (std::size_t a = 0; a < ExplosionRecipes::kElements.size(); ++a) {
        // Starting at a + 1 visits each pair once and never compares a clip with itself.
        for (std::size_t b = a + 1; b < ExplosionRecipes::kElements.size(); ++b) {
            const auto& x = bank().get(explosionName(ExplosionRecipes::kElements[a], 2))->samples();
            const auto& y = bank().get(explosionName(ExplosionRecipes::kElements[b], 2))->samples();
            // Clips may differ in length, so only the part they share is compared.
            const std::size_t n = std::min(x.size(), y.size());
            double diff = 0.0, energy = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                diff += (x[i] - y[i]) * (x[i] - y[i]);
                energy += x[i] * x[i] + y[i] * y[i];
            }
            // Identical clips give a difference of 0, and unrelated ones a difference near the
            // full energy, because diff equals energy minus twice the summed products x * y. The
            // bound of one half therefore demands that this sum stay below a quarter of the
            // energy.
            EXPECT_GT(diff, 0.5 * energy)
                << ExplosionRecipes::kElements[a] << " vs " << ExplosionRecipes::kElements[b];
        }
    }
}

// Compares fresh renders with the bank sample by sample and without tolerance, so any unseeded
// randomness in these recipes would show.
TEST_F(StockSoundsTest, RenderingIsDeterministic) {
    const auto again = ExplosionRecipes::element("explosion_water_2", "water", 2);
    EXPECT_EQ(again->samples(), bank().get("explosion_water_2")->samples());
    EXPECT_EQ(MusicRecipes::win("win")->samples(), bank().get("win")->samples());
}

TEST_F(StockSoundsTest, WritesReadableWavFiles) {
    const std::string path = ::testing::TempDir() + "/stock_click.wav";
    ASSERT_TRUE(bank().writeWav("ui_click", path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char header[44] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    // Deleted before the content checks, so a failed expectation leaves no file behind.
    std::remove(path.c_str());
    EXPECT_EQ(std::string(header, 4), "RIFF");
    // Bytes 4 to 7 hold the RIFF chunk size, so the format tag starts at offset 8. The strings are
    // built with an explicit length because the header has no terminators.
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
    // A 44-byte header followed by two bytes per frame, that is 16-bit mono: 1000 frames would
    // make 2044 bytes.
    EXPECT_EQ(size, 44 + 2 * static_cast<long>(bank().get("ui_click")->frameCount()));
    EXPECT_FALSE(bank().writeWav("no_such_sound", path));
}

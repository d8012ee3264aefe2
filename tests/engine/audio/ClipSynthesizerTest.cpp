#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

ClipSynthesizer::Recipe Tone(const char* name, std::size_t length, std::atomic<int>* runs = nullptr) {
    return [name, length, runs] {
        if (runs) ++*runs;
        return std::make_shared<const AudioClip>(name, 1000, std::vector<float>(length, 0.25f));
    };
}

}  // namespace

TEST(ClipSynthesizer, HandsClipsOutAtOnceAndFillsThemFromTheirRecipes) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    {
        ClipSynthesizer synthesizer(2);
        for (std::size_t i = 0; i < 8; ++i)
            clips.push_back(synthesizer.add("tone", 1000, Tone("tone", 100 + i)));
        EXPECT_EQ(clips[3]->name(), "tone");
        EXPECT_EQ(clips[3]->sampleRate(), 1000);
        synthesizer.start();
        // Reading waits for the recipe: the samples are the recipe's, whichever worker made them.
        for (std::size_t i = 0; i < clips.size(); ++i) {
            ASSERT_EQ(clips[i]->frameCount(), 100 + i);
            EXPECT_TRUE(clips[i]->ready());
            EXPECT_FLOAT_EQ(clips[i]->peak(), 0.25f);
        }
    }
    EXPECT_EQ(clips[7]->frameCount(), 107u);  // the clips outlive the synthesizer
}

TEST(ClipSynthesizer, DroppedAndFailedRecipesGiveSilentClips) {
    LogCapture log;
    std::atomic<int> runs = 0;
    std::shared_ptr<const AudioClip> neverStarted, failed;
    {
        ClipSynthesizer idle(1);
        neverStarted = idle.add("never", 1000, Tone("never", 10, &runs));
    }
    {
        ClipSynthesizer synthesizer(1);
        failed = synthesizer.add("broken", 1000, []() -> std::shared_ptr<const AudioClip> {
            throw std::runtime_error("out of memory");
        });
        synthesizer.start();
        EXPECT_TRUE(failed->samples().empty());
    }
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(neverStarted->samples().empty());
    EXPECT_DOUBLE_EQ(neverStarted->duration(), 0.0);
    EXPECT_TRUE(log.contains("Could not synthesise 'broken': out of memory"));
}

// A recipe still running when the synthesizer goes (the game quits while the music is being made) stops at
// its next event instead of holding the quit up: this one would never end on its own.
TEST(ClipSynthesizer, DestroyingStopsRunningRecipes) {
    LogCapture log;
    std::atomic<bool> started = false;
    std::shared_ptr<const AudioClip> endless;
    {
        ClipSynthesizer synthesizer(1);
        endless = synthesizer.add("endless", 1000, [&started]() -> std::shared_ptr<const AudioClip> {
            Synth synth(1, 1000);
            Synth::Tone blip;
            blip.gate = 0.01f;
            for (;;) {
                synth.tone(blip);
                started = true;
            }
        });
        synthesizer.start();
        while (!started) std::this_thread::yield();
    }
    EXPECT_TRUE(endless->samples().empty());
    EXPECT_FALSE(log.contains("Could not synthesise"));  // stopping is not a failure
}

#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Runs sound recipes on background threads, so that synthesising a game's sounds does not hold up its
// start. add() hands the clip out at once; reading its samples waits for its recipe if that has not run
// yet. Recipes run in the order added, several at a time, so the ones needed first (or the longest) go
// first. Recipes must be self-contained: they run on other threads and touch nothing shared.
//
// Destroying the synthesizer stops the running recipes at their next Synth event (see RecipeStop) and
// drops those not started: their clips then read as empty (silent), which only matters for a game that is
// quitting anyway, and quitting does not wait for music still being made. A recipe that
// throws gives a silent clip too, and is logged then (the log is not written from the workers).
class ClipSynthesizer {
  public:
    using Recipe = std::function<std::shared_ptr<const AudioClip>()>;

    // threads: workers to use (at least one).
    explicit ClipSynthesizer(int threads);
    ~ClipSynthesizer();
    ClipSynthesizer(const ClipSynthesizer&) = delete;
    ClipSynthesizer& operator=(const ClipSynthesizer&) = delete;

    // A clip named name whose samples the recipe makes. Call before start().
    std::shared_ptr<const AudioClip> add(std::string name, int sampleRate, Recipe recipe);
    // Starts the workers on the recipes added so far.
    void start();

    // Workers for this machine: the cores beyond the main thread's, at most three.
    static int defaultThreads();

  private:
    struct Job {
        std::string name;
        int sampleRate;
        Recipe recipe;
        std::promise<std::vector<float>> samples;
        std::string failure;  // set by the worker, logged on the owner's thread
    };
    void work();

    int threadCount_;
    std::vector<Job> jobs_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

}  // namespace engine

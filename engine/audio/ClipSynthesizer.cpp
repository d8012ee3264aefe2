/*
 * Turns recipes into clips whose samples arrive later through a promise. The owner queues jobs
 * with add, then start launches workers that claim them through the shared counter next_. Each
 * job's promise is fulfilled once, by the worker that claimed it or by the destructor, which joins
 * the workers before touching the jobs.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/audio/RecipeStop.h"
#include "engine/core/Log.h"

namespace engine {

ClipSynthesizer::ClipSynthesizer(int threads) : threadCount_(std::max(threads, 1)) {}

ClipSynthesizer::~ClipSynthesizer() {
    stopping_ = true;
    for (std::thread& t : threads_) t.join();
    // Recipes never started still owe their clips an answer, or reading those would throw.
    for (std::size_t i = next_.exchange(jobs_.size()); i < jobs_.size(); ++i) jobs_[i].samples.set_value({});
    for (const Job& job : jobs_)
        if (!job.failure.empty())
            Log::error("[Audio] Could not synthesise '" + job.name + "': " + job.failure);
}

std::shared_ptr<const AudioClip> ClipSynthesizer::add(std::string name, int sampleRate, Recipe recipe) {
    // Workers hold references into jobs_, and a push_back could reallocate the vector under them.
    assert(threads_.empty() && "recipes are added before the workers start");
    Job job{name, sampleRate, std::move(recipe), {}, {}};
    auto clip =
        std::make_shared<const AudioClip>(std::move(name), sampleRate, job.samples.get_future().share());
    jobs_.push_back(std::move(job));
    return clip;
}

void ClipSynthesizer::start() {
    if (!threads_.empty() || jobs_.empty()) return;
    const int count = std::min<int>(threadCount_, static_cast<int>(jobs_.size()));
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

int ClipSynthesizer::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores, 7 is capped to 3; an unknown count is reported as 0, giving -1, which is
    // raised to 1.
    return std::clamp(static_cast<int>(cores) - 1, 1, 3);
}

void ClipSynthesizer::work() {
    const RecipeStop::Scope stoppable(stopping_);
    while (!stopping_) {
        // The atomic increment gives each index to one worker. The counter can run past the end,
        // which the next check turns into a normal exit.
        const std::size_t i = next_++;
        if (i >= jobs_.size()) return;
        Job& job = jobs_[i];
        std::vector<float> samples;
        try {
            if (std::shared_ptr<const AudioClip> clip = job.recipe()) {
                assert(clip->sampleRate() == job.sampleRate && "the clip was announced at another rate");
                samples = clip->samples();
            }
        } catch (const RecipeStopped&) {
            // Stopped on the way out: silent, like the recipes never started.
        } catch (const std::exception& e) {
            // A sound that cannot be made plays as silence rather than taking the game down.
            job.failure = e.what();
        } catch (...) {
            job.failure = "unknown error";
        }
        // Reached after every outcome caught above, with samples still empty if the recipe threw
        // or returned null, so a waiting reader is released.
        job.samples.set_value(std::move(samples));
    }
}

}  // namespace engine

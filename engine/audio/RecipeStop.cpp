#include "engine/audio/RecipeStop.h"

namespace engine {
namespace {

// The stop flag of the recipe this thread is running, if it runs one for a synthesizer. Per thread, since
// each worker runs its own recipe.
thread_local const std::atomic<bool>* tStopFlag = nullptr;

}  // namespace

RecipeStop::Scope::Scope(const std::atomic<bool>& flag) : previous_(tStopFlag) {
    tStopFlag = &flag;
}

RecipeStop::Scope::~Scope() {
    tStopFlag = previous_;
}

void RecipeStop::check() {
    if (tStopFlag && tStopFlag->load(std::memory_order_relaxed)) throw RecipeStopped();
}

}  // namespace engine

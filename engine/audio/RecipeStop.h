#pragma once

#include <atomic>
#include <exception>

namespace engine {

// Lets a sound recipe be abandoned part-way. A synthesizer shutting down with recipes still running raises
// its stop flag; the recipe's next Synth event then throws RecipeStopped, so quitting the game does not wait
// for a long piece of music nobody will hear. Recipes run outside any Scope (on the caller's thread, in
// tests and tools) never stop.
class RecipeStop {
  public:
    // While alive, the recipes this thread runs stop once flag is set.
    class Scope {
      public:
        explicit Scope(const std::atomic<bool>& flag);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        const std::atomic<bool>* previous_;
    };

    // Throws RecipeStopped when the recipe running on this thread has been asked to stop.
    static void check();
};

class RecipeStopped : public std::exception {
  public:
    const char* what() const noexcept override { return "the recipe was stopped"; }
};

}  // namespace engine

#pragma once

#include <memory>

namespace BrannicFramework {

class FrameworkSequence;

// The game's handler sequences. Each call builds a new sequence, which stops the current one.
struct HandlerSequenceProvider {
    static constexpr const char* MAIN_SEQUENCE = "MainSequence";

    // Run once per run by the bootstrapper.
    static std::shared_ptr<FrameworkSequence> MainSequence();
};

}  // namespace BrannicFramework

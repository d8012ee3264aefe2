#pragma once

#include <memory>

namespace BrannicFramework {

class FrameworkSequence;

// The game's handler sequences. Each call builds a new sequence, which stops the current one.
struct HandlerSequenceProvider {
    static constexpr const char* MAIN_SEQUENCE = "MainSequence";
    static constexpr const char* RELOAD_SEQUENCE = "ReloadMain";

    // Run once per run by the bootstrapper: app start, game scene, level, ready, play.
    static std::shared_ptr<FrameworkSequence> MainSequence();
    // Run after every win, loss, return home or capsule: unload, fresh game scene, level, ready, play.
    static std::shared_ptr<FrameworkSequence> GetReloadLevelSequence();
};

}  // namespace BrannicFramework

#pragma once

#include <memory>

namespace BrannicFramework {

class FrameworkSequence;

// The game's side of start-up: what the bootstrapper loads and which sequence it runs.
struct BootstrapperDefinition {
    // Registers the game's steps with the bootstrapper, replacing anything registered before.
    static void SetupDefinition();

    static void LoadSystems();
    // Every saved record, from disk.
    static void LoadSaves();
    static void LoadServices();
    static std::shared_ptr<FrameworkSequence> GetStartSequence();
};

}  // namespace BrannicFramework

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ModuleLoader.h"

namespace BrannicFramework {

class BootstrapperSettings;
class FrameworkSequence;

// The start-up spine. Placed in the start scene; when that scene starts it applies the frame-rate and
// sleep settings, makes sure the UI has an event dispatcher, runs the game's system loading (saves,
// services), instantiates the framework modules of this build and starts the game's boot sequence,
// behind the splash screen when there is one. The game plugs its steps in through
// BootstrapperDefinition; the bootstrapper itself knows nothing of the game.
class Bootstrapper : public engine::Component {
  public:
    struct PlayerContextInfo {
        bool IsEditor = false;
        // Whether the run began at the start scene (always, in the shipped application).
        bool FromStartScene = false;
        std::string StartingScene;
    };

    using BootSequence = std::function<std::shared_ptr<FrameworkSequence>()>;
    // Shows the splash screen and calls atEnd when it is over; false when there is no splash screen.
    using SplashScreenHook = std::function<bool(std::function<void()> atEnd)>;

    static PlayerContextInfo& PlayerContext() { return _playerContext; }
    static void SetPlayerContext(PlayerContextInfo context) { _playerContext = std::move(context); }

    // Replace the registered step (null clears it); the Add forms combine several, called in order.
    static void SetLoadSystems(std::function<void()> loadSystems);
    static engine::Connection AddLoadSystems(std::function<void()> loadSystems);
    static void RemoveLoadSystems(engine::Connection connection);
    // With several boot-sequence functions all are called, in order, and the last one's sequence runs.
    static void SetBootSequence(BootSequence bootSequence);
    static engine::Connection AddBootSequence(BootSequence bootSequence);
    static void RemoveBootSequence(engine::Connection connection);
    static void SetSplashScreen(SplashScreenHook hook) { _splashScreen = std::move(hook); }

    static void Initialise(bool skipSplashScreen);
    // Replaces the module set: the current modules are destroyed, the new ones instantiated.
    static void LoadModules(const BootstrapperSettings* config);
    // Whether there was a module loader to unload.
    static bool UnloadModules();
    static ModuleLoader* CurrentModuleLoader() { return _moduleLoader.get(); }

    // Before the first scene loads: records the run's context.
    static void BeforeSceneLoad(std::string startingScene);
    // Forgets the previous run's context and modules (a process may run the game more than once).
    static void ResetRun();

    void Start() override;

  private:
    struct BootSequenceEntry {
        std::uint64_t id;
        BootSequence function;
    };

    static PlayerContextInfo _playerContext;
    static inline std::unique_ptr<ModuleLoader> _moduleLoader;
    // Owns the registered steps: they are the program's, and live as long as it does.
    static inline engine::LifeToken _registrations;
    static inline engine::Event<> _systemLoading;
    static inline std::vector<BootSequenceEntry> _bootSequence;
    static inline std::uint64_t _nextBootSequenceId = 0;
    static inline SplashScreenHook _splashScreen;
};

}  // namespace BrannicFramework

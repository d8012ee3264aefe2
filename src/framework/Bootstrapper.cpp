/*
 * Runs start-up from static state. The steps are registered first, BeforeSceneLoad records the
 * context, and Start calls Initialise if the run began at the start scene. Initialise then runs
 * system loading, loads the modules and builds the boot sequence, in that order, logging an error
 * and stopping when a step is missing. ResetRun clears the context and the module loader but keeps
 * the registered steps.
 */
#include "framework/Bootstrapper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationSettings.h"
#include "framework/BootstrapperSettings.h"
#include "framework/EventSystemChecker.h"
#include "framework/FrameworkSequence.h"
#include "framework/FrameworkSettings.h"
#include "framework/ModuleLoader.h"

namespace BrannicFramework {

Bootstrapper::PlayerContextInfo Bootstrapper::_playerContext;

void Bootstrapper::SetLoadSystems(std::function<void()> loadSystems) {
    _systemLoading.clear();
    _systemLoading.add(_registrations.lifetime(), std::move(loadSystems));
}

engine::Connection Bootstrapper::AddLoadSystems(std::function<void()> loadSystems) {
    return _systemLoading.add(_registrations.lifetime(), std::move(loadSystems));
}

void Bootstrapper::RemoveLoadSystems(engine::Connection connection) {
    _systemLoading.remove(connection);
}

void Bootstrapper::SetBootSequence(BootSequence bootSequence) {
    _bootSequence.clear();
    AddBootSequence(std::move(bootSequence));
}

engine::Connection Bootstrapper::AddBootSequence(BootSequence bootSequence) {
    // An empty function is not stored, so SetBootSequence with null just clears the list.
    if (!bootSequence) return {};
    // The counter is not reset when the list is cleared, so a connection from before a replacement
    // cannot remove a newer entry.
    const std::uint64_t id = ++_nextBootSequenceId;
    _bootSequence.push_back({id, std::move(bootSequence)});
    return {id};
}

void Bootstrapper::RemoveBootSequence(engine::Connection connection) {
    std::erase_if(_bootSequence, [&](const BootSequenceEntry& e) { return e.id == connection.id; });
}

void Bootstrapper::BeforeSceneLoad(std::string startingScene) {
    engine::Log::info("[FRAMEWORK] Initialise Framework...");
    _playerContext = PlayerContextInfo{false, true, std::move(startingScene)};
}

void Bootstrapper::ResetRun() {
    _playerContext = PlayerContextInfo{};
    _moduleLoader.reset();
}

void Bootstrapper::Start() {
    if (_playerContext.FromStartScene) Initialise(false);
}

void Bootstrapper::Initialise(bool skipSplashScreen) {
    engine::Engine& engine = engine::Engine::current();
    if (auto* application = engine.services().get<engine::ApplicationSettings>()) {
        application->setTargetFrameRate(FrameworkSettings::TargetFrameRate());
        application->setSleepTimeout(FrameworkSettings::ScreenSleepMode());
    }
    EventSystemChecker::Check();

    if (_systemLoading.empty()) {
        engine::Log::error("You have not specified any system loading, use BootstrapperDefinition script");
        return;
    }
    _systemLoading.invoke();

    // Checked after system loading, so in this case the systems are already loaded but no modules
    // are.
    if (_bootSequence.empty()) {
        engine::Log::error("You have not specified any boot sequence, use BootstrapperDefinition script");
        return;
    }
    LoadModules(FrameworkSettings::BootstrapperSettings());

    // The sequence is built only now: its handlers may look for services the modules just created.
    std::shared_ptr<FrameworkSequence> sequence;
    // Iterates over a copy, because a boot function may add or remove entries and invalidate
    // iterators into the original.
    const std::vector<BootSequenceEntry> functions = _bootSequence;
    // Each result overwrites the one before, so a null from the last function stops the boot even
    // if an earlier one returned a sequence.
    for (const BootSequenceEntry& entry : functions) sequence = entry.function();
    if (!sequence) {
        engine::Log::error("[FRAMEWORK] The boot sequence function returned no sequence");
        return;
    }
    // The callback shares ownership of the sequence, keeping it alive until the splash screen
    // ends. A hook that returns false must not call it as well, or the sequence would start twice.
    if (!skipSplashScreen && _splashScreen && _splashScreen([sequence] { sequence->Start(); })) return;
    sequence->Start();
}

void Bootstrapper::LoadModules(const BootstrapperSettings* config) {
    if (_moduleLoader) UnloadModules();
    // A null config gives an empty list: the old modules are unloaded and none take their place.
    _moduleLoader = std::make_unique<ModuleLoader>(config ? config->Modules() : std::vector<Module>{});
    _moduleLoader->LoadAll();
}

// The loader itself stays in place, so a second call runs UnloadAll again and still returns true.
bool Bootstrapper::UnloadModules() {
    if (!_moduleLoader) return false;
    _moduleLoader->UnloadAll();
    return true;
}

}  // namespace BrannicFramework

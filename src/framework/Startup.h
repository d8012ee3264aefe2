#pragma once

#include "framework/StartupOptions.h"

namespace engine {
class Engine;
class JsonObjectWriter;
class Scene;
class Templates;
}  // namespace engine

namespace BrannicFramework {

// The entry point the application calls once its platform services are in place: what a commercial
// engine does between loading the program and its first frame. In order: the game registers its boot
// steps, the automatic singletons are created, the data assets are loaded from the resources, the run's
// context is recorded and the start scene is loaded. The bootstrapper in that scene boots the game when
// the scene starts (on the first frame).
class Startup {
  public:
    static constexpr const char* USER_TRACKER_TEMPLATE = "UserTracker";

    // False (logged) when the start scene could not be loaded.
    static bool run(engine::Engine& engine, const StartupOptions& options = {});

    // The framework's objects of the start scene: the bootstrapper.
    static void PopulateStartScene(engine::Scene& scene);
    // The templates of the framework's own modules, unless the application has registered its own.
    static void RegisterFrameworkTemplates(engine::Templates& templates);

    // The run report's keys of the saves: "session_count" and "level_to_load".
    static void WriteReport(engine::JsonObjectWriter& root);
};

}  // namespace BrannicFramework

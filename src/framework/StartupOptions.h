#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace BrannicFramework {

struct StartupOptions {
    // The scene the run starts in; it stays loaded for the whole run.
    std::string startScene = "Start";
    // The application's own objects of the start scene, built after the framework's. Used only when the
    // application has not registered a scene of that name itself (it then calls
    // Startup::PopulateStartScene from its own builder).
    std::function<void(engine::Scene&)> populateStartScene;
};

}  // namespace BrannicFramework

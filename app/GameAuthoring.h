#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// What the editor would have authored for a level's play, registered before the boot: the "Game" scene, a
// template per level, and the templates of the level's screens (HUD and results).
class GameAuthoring {
  public:
    static void Register(engine::Engine& engine);
    // The screen templates the menu manager creates the level's screens from.
    static std::vector<std::string> ScreenTemplateNames();
};

}  // namespace app

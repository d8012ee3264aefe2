#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// The templates of the home screens, registered before the boot: the home screen with its tabs, the settings
// banner and the coin counters.
class HomeScreenAuthoring {
  public:
    static void Register(engine::Engine& engine);
    // The screen templates the menu manager creates these screens from.
    static std::vector<std::string> ScreenTemplateNames();
};

}  // namespace app

#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The home screen's template (MainMenu): the tab bar along the bottom with the home tab, which opens into the
// green play button once selected, and the squad tab with its notification badge; the capsule gauge at the
// top left tells how far the next capsule is.
class MainMenuTemplate {
  public:
    static constexpr const char* NAME = "MainMenu";
    // Over the HUD (which takes over from it after play), under the settings banner.
    static constexpr int kSortingOrder = 15;
    static constexpr float kTabBarHeight = 250.f;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app

#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The settings banner's template (MenuSettings): a round gear button at the top right; tapping it turns the
// gear and slides a banner down from under it with the sound and haptics switches and, during play, a home
// button below a separator.
class MenuSettingsTemplate {
  public:
    static constexpr const char* NAME = "MenuSettings";
    // Over the home screen and the HUD, under the result screens (which hide it anyway).
    static constexpr int kSortingOrder = 25;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app

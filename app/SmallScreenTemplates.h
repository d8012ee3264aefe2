#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// Two small screens: MenuStart (one big start button over a dim) and MenuLevelProgress (a level number over
// a fill bar, at the top of the screen).
class SmallScreenTemplates {
  public:
    static constexpr const char* START = "MenuStart";
    static constexpr const char* LEVEL_PROGRESS = "MenuLevelProgress";
    static constexpr int kSortingOrder = 20;

    static void Register(engine::Engine& engine);
    static engine::Object* BuildStart(engine::Object* parent);
    static engine::Object* BuildLevelProgress(engine::Object* parent);
};

}  // namespace app

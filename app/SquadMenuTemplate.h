#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The squad screen's template (SquadMenu), under the home screen's tab bar: the squad's three places along
// the top, then the collection, one card slot per family in two rows of four, each with its XP bar or
// upgrade button, info button, squad marker and new badge; and the selection layer that dims the collection
// while a picked family waits for its place.
class SquadMenuTemplate {
  public:
    static constexpr const char* NAME = "SquadMenu";
    // Under the home screen, whose tab bar stays in reach.
    static constexpr int kSortingOrder = 14;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app

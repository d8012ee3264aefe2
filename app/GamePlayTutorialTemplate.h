#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The gameplay tutorial's screen (GamePlayFTUEMenu): the aim marker, the two hands and the short hints of the
// aiming part, over the game and never in the finger's way; then the merging part, three pages on a card over
// a dim that slide one after the other.
class GamePlayTutorialTemplate {
  public:
    static constexpr const char* NAME = "GamePlayFTUEMenu";
    // Over the HUD and the settings button, under the result screens.
    static constexpr int kSortingOrder = 28;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app

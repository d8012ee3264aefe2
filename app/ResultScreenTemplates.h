#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The result screens' templates. Both are a card over a dim that takes every touch:
//   MenuVictory  a turning sunburst and three stars over the card, "VICTORY!", the capsule gauge (shards
//                counting up, the bar filling a third, the capsule beating once full), CONTINUE or OPEN
//                CAPSULE;
//   MenuDefeat   a sad blob over the card, "OUT OF BLOBS", the shards and coins tally, TRY AGAIN.
class ResultScreenTemplates {
  public:
    static constexpr const char* VICTORY = "MenuVictory";
    static constexpr const char* DEFEAT = "MenuDefeat";
    static constexpr int kSortingOrder = 30;

    static void Register(engine::Engine& engine);
    static engine::Object* BuildVictory(engine::Object* parent);
    static engine::Object* BuildDefeat(engine::Object* parent);
};

}  // namespace app

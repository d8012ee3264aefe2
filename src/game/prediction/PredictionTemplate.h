#pragma once

namespace engine {
class Object;
}

namespace Game {

// The trajectory preview of the game scene: a PredictionManager and the dotted line it draws the path with.
// Build it before the enemy is initialised, so that the enemy's double finds the prediction world.
class PredictionTemplate {
  public:
    static constexpr const char* NAME = "PredictionManager";
    static constexpr float kDotSpacing = 0.32f;
    static constexpr float kDotWidth = 0.13f;
    // Over the enemy and its craters, under the blobs.
    static constexpr int kSortingOrder = 1;

    static engine::Object* Build(engine::Object* parent);
};

}  // namespace Game

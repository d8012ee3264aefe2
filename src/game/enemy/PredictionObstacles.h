#pragma once
#include <string>

namespace engine {
class Object;
}

namespace Game {

// Where the enemy places its physics double so that the trajectory preview collides with the same turning,
// carved outline. The preview's manager implements it and provides itself as this engine service while it
// lives (engine.services().provide<PredictionObstacles>(this)); without one the enemy simply has no double.
class PredictionObstacles {
  public:
    static constexpr const char* ENEMY_OBSTACLE_NAME = "Monster";

    virtual ~PredictionObstacles() = default;

    // A copy of `obstacle` at its world placement, moved into the prediction world; null when an obstacle
    // of that name is already registered.
    virtual engine::Object* AddObstacle(const std::string& obstacleName, engine::Object& obstacle) = 0;
};

}  // namespace Game

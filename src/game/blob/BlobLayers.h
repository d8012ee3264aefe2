#pragma once
#include <cstdint>

namespace engine {
class Engine;
class PhysicsWorld2D;
}  // namespace engine

namespace Game {

// The physics layers of play and which of them meet:
//   Blobs    thrown blobs, blobs made by merges and the prediction body: they meet each other and the enemy;
//   Enemy    the enemy's body and its attraction zone;
//   Default  the blob waiting on the thrower and the squad shown on screen, which nothing thrown may hit and
//            the attraction zone must not catch.
class BlobLayers {
  public:
    static constexpr int kBlobs = 8;
    static constexpr int kEnemy = 9;
    static constexpr const char* BLOBS = "Blobs";
    static constexpr const char* ENEMY = "Enemy";

    // Names the two layers in the engine's layer table (once is enough; again is harmless).
    static void Register(engine::Engine& engine);
    // The index of "Blobs" and "Enemy" in the engine's table, naming them first when needed.
    static int Blobs(engine::Engine& engine);
    static int Enemy(engine::Engine& engine);
    // Sets the meetings above in a world's collision matrix; other pairs keep theirs.
    static void ApplyCollisionMatrix(engine::Engine& engine, engine::PhysicsWorld2D& world);
};

}  // namespace Game

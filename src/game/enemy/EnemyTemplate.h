#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Game {

// The enemy as the level instantiates it, and the templates it needs (its craters and its explosion):
//
//   Enemy          EnemyController, EnemyFeedbacks (its position shakes at every hit)
//     Rotation     EnemyRotationController, kinematic Rigidbody2D: everything below turns with it
//       Body       MeshRenderer, EnemyMeshGenerator, PolygonCollider2D, ColliderGenerator
//         Face     EnemyFace (drawn by the body's material over the body)
//       Diggers    DiggersPooler (every crater's parent), DiggersFader
//     GravityFx    looping particles drifting around the enemy
//
// Nothing shows until EnemyController.Init gives it an enemy.
class EnemyTemplate {
  public:
    static constexpr const char* kName = "Enemy";
    static constexpr const char* kExplosionFx = "EnemyExplosionFx";
    static constexpr const char* kRotation = "Rotation";
    static constexpr const char* kBody = "Body";
    static constexpr const char* kFace = "Face";
    static constexpr const char* kDiggers = "Diggers";
    static constexpr const char* kGravityFx = "GravityFx";

    // Registers the enemy, its craters and its explosion with the engine's templates.
    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
    static engine::Object* BuildExplosionFx(engine::Object* parent);
};

}  // namespace Game

#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/Face.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class EnemyController;
class EnemyData;
class EnemyFace;

// What the player sees and hears of the enemy's fate: the face reacting to hits, a shake of this object at
// every hit, and the explosion (effect, haptic, sound) at the end of a won level.
class EnemyFeedbacks : public engine::Cloneable<EnemyFeedbacks> {
  public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.f;
    static constexpr float kSettleSeconds = 0.2f;
    // Below this share of the destruction still to go the enemy turns angry.
    static constexpr float kAngryProgress = 0.8f;

    EnemyFeedbacks() = default;
    EnemyFeedbacks(const EnemyFeedbacks& other) : Cloneable(other) {}

    // Finds the face and the looping gravity effect among the children; remembers where the object rests.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Subscribes to the enemy's destroyed, exploded, hit and face events, in that order. A second call
    // replaces the first subscriptions rather than doubling them (the level may set the enemy up twice).
    void RegisterEnemy(EnemyController* enemyController, std::shared_ptr<const EnemyData> enemyData);

    void OnEnemyDestroyed() {}
    void OnEnemyExploded();
    void OnEnemyHit(glm::vec2 position, float progress, int level);
    void OnFaceChanged(Face face);

    void SetGravityFx(engine::ParticleSystem* gravityFx);
    EnemyFace* ExpressionFace() const { return _enemyFace.get(); }

  private:
    void Unsubscribe();

    engine::Ref<engine::ParticleSystem> _gravityFx;
    engine::Ref<EnemyFace> _enemyFace;
    std::shared_ptr<const EnemyData> _enemyData;
    engine::Ref<EnemyController> _enemyController;
    glm::vec3 _initialPosition{0.f};
    engine::ScopedConnection _destroyedConnection, _explodedConnection, _hitConnection, _faceConnection;
    engine::TweenHandle _shake, _settle;
};

}  // namespace Game

#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class ColliderGenerator;
class EnemyData;
class EnemyRotationController;
class PatternsData;

// Added at run time to the enemy's copy in the prediction world. The copy is a physics double: it turns
// like the enemy and takes the enemy's carved collider paths after every hit, and is never drawn.
class EnemyDummy : public engine::Cloneable<EnemyDummy> {
  public:
    EnemyDummy() = default;
    EnemyDummy(const EnemyDummy& other) : Cloneable(other) {}

    // Finds the copy's rotation and collider, and strips what only the real enemy needs: its renderers
    // (the double must not show) and its crater pool.
    void Awake() override;

    // Gives the patterns to the copy's rotation and sizes its collider as the enemy does its own.
    void Init(const std::shared_ptr<const EnemyData>& enemyData,
              const std::shared_ptr<const PatternsData>& patternsData);
    void UpdateDummyCollider(const std::vector<std::vector<glm::vec2>>& paths);
    void StartRotationPatterns();

    ColliderGenerator* Collider() const { return _colliderGenerator.get(); }
    EnemyRotationController* Rotation() const { return _rotationController.get(); }

  private:
    engine::Ref<EnemyRotationController> _rotationController;
    engine::Ref<ColliderGenerator> _colliderGenerator;
};

}  // namespace Game

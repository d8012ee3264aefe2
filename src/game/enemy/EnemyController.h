#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"
#include "game/data/Face.h"

namespace Game {

class ColliderGenerator;
class DiggersFader;
class DiggersPooler;
class EnemyData;
class EnemyDummy;
class EnemyFeedbacks;
class EnemyMeshGenerator;
class EnemyRotationController;
class PatternsData;

// The enemy of a level: builds its carvable body, takes a crater at every merge explosion, tells how much
// of the destruction is still to go (1 untouched, 0 destroyed), and raises the enemy's events. Its parts
// are found among its children: the body with its collider, the rotation, the crater pool and fader, and
// the feedbacks.
class EnemyController : public engine::Cloneable<EnemyController> {
  public:
    EnemyController() = default;
    // A copy keeps the attraction point only; it finds its own parts.
    EnemyController(const EnemyController& other) : Cloneable(other), _gravityCenter(other._gravityCenter) {}

    // Position of a hit, progress after it, level of the merged blobs.
    engine::Event<glm::vec2, float, int> OnEnemyHit;
    engine::Event<Face> OnFaceChanged;
    engine::Event<> OnEnemyDestroyed;
    engine::Event<> OnEnemyExploded;
    engine::Event<> OnEnemyStartRotation;

    void Awake() override;

    // Builds the body from the data and sets up the double in the prediction world. May run again before
    // play starts; the double made by the first run is kept.
    void Init(std::shared_ptr<const EnemyData> enemyData, std::shared_ptr<const PatternsData> patternsData);
    // A merge explosion of two blobs of this family and level at `contactPosition` (world).
    void Hit(BlobFamily family, int level, glm::vec2 contactPosition);
    void StartRotationPatterns();
    // The end of a won level: the enemy goes, its explosion plays.
    void Explode();
    void HappyFace() { OnFaceChanged.invoke(Face::Happy); }

    // World position of the point blobs are attracted to.
    glm::vec2 GravityCenter() const;
    void SetGravityCenter(glm::vec2 offset) { _gravityCenter = offset; }

    // clamp((current − kept) / (start − kept), 0, 1) with kept = start·(1 − destroyPercentage): 1 while
    // untouched, 0 once the share destroyPercentage of the start is gone (at once for a share of 0).
    static float Progress(float startSize, float currentSize, float destroyPercentage);

    float LastProgress() const { return _lastProgress; }
    float StartEnemySize() const { return _startEnemySize; }
    float CurrentEnemySize() const { return _currentEnemySize; }
    const std::shared_ptr<const EnemyData>& Data() const { return _enemyData; }
    EnemyMeshGenerator* Body() const { return _meshGenerator.get(); }
    ColliderGenerator* Collider() const { return _colliderGenerator.get(); }
    EnemyRotationController* Rotation() const { return _patternsController.get(); }
    DiggersFader* Fader() const { return _diggersFader.get(); }
    DiggersPooler* Diggers() const { return _diggersPooler.get(); }
    EnemyFeedbacks* Feedbacks() const { return _enemyFeedbacks.get(); }
    EnemyDummy* Dummy() const { return _dummyEnemy.get(); }

  private:
    void CreateDummy(const std::shared_ptr<const PatternsData>& patternsData);

    engine::Ref<EnemyMeshGenerator> _meshGenerator;
    engine::Ref<ColliderGenerator> _colliderGenerator;
    engine::Ref<EnemyRotationController> _patternsController;
    engine::Ref<DiggersFader> _diggersFader;
    engine::Ref<DiggersPooler> _diggersPooler;
    engine::Ref<EnemyFeedbacks> _enemyFeedbacks;
    glm::vec2 _gravityCenter{0.f};
    std::shared_ptr<const EnemyData> _enemyData;
    engine::Ref<EnemyDummy> _dummyEnemy;
    float _startEnemySize = 0.f;
    float _currentEnemySize = 0.f;
    float _lastProgress = 1.f;
};

}  // namespace Game

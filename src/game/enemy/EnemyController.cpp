/*
 * Takes one enemy from its data to its explosion. Init builds the mesh, makes the collider from
 * the mesh's polygons, records the starting size and sets up the double; Hit carves a crater and
 * runs the same chain of mesh, collider and size again. Progress compares the new size with the
 * starting one, and the result decides which events go out. Awake has to find the parts before
 * Init, and Init has to run before Hit; called too early, both log an error and change nothing.
 */
#include "game/enemy/EnemyController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/DataEnumNames.h"
#include "game/data/EnemyData.h"
#include "game/data/PatternsData.h"
#include "game/enemy/ColliderGenerator.h"
#include "game/enemy/Digger.h"
#include "game/enemy/DiggersFader.h"
#include "game/enemy/EnemyDummy.h"
#include "game/enemy/EnemyFeedbacks.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/enemy/EnemyRotationController.h"
#include "game/enemy/PredictionObstacles.h"
#include "game/pools/DiggersPooler.h"

namespace Game {

void EnemyController::Awake() {
    const engine::Object& self = object();
    if (!_meshGenerator) _meshGenerator = self.getComponentInChildren<EnemyMeshGenerator>(true);
    if (!_colliderGenerator) _colliderGenerator = self.getComponentInChildren<ColliderGenerator>(true);
    if (!_patternsController)
        _patternsController = self.getComponentInChildren<EnemyRotationController>(true);
    if (!_diggersFader) _diggersFader = self.getComponentInChildren<DiggersFader>(true);
    if (!_diggersPooler) _diggersPooler = self.getComponentInChildren<DiggersPooler>(true);
    if (!_enemyFeedbacks) _enemyFeedbacks = self.getComponentInChildren<EnemyFeedbacks>(true);
}

// With a start of 10 and a share of 0.6, kept is 4: a size of 7 gives (7 − 4) / (10 − 4) = 0.5,
// and a size of 4 or less gives 0.
float EnemyController::Progress(float startSize, float currentSize, float destroyPercentage) {
    const float kept = startSize * (1.f - destroyPercentage);
    // A share of 0 or a start size of 0 makes both sides equal; the division below would then be
    // by zero.
    if (kept == startSize) return 0.f;
    const float progress = (currentSize - kept) / (startSize - kept);
    // A body that cannot be measured counts as gone rather than stalling the level.
    if (!std::isfinite(progress)) return 0.f;
    return std::clamp(progress, 0.f, 1.f);
}

// The offset is in the body's local space, so the point follows the body as it turns and scales.
glm::vec2 EnemyController::GravityCenter() const {
    const engine::Transform& body = _meshGenerator ? _meshGenerator->transform() : transform();
    return glm::vec2(body.transformPoint(glm::vec3(_gravityCenter, 0.f)));
}

void EnemyController::Init(std::shared_ptr<const EnemyData> enemyData,
                           std::shared_ptr<const PatternsData> patternsData) {
    // Both checks come before anything is stored, so a refused call leaves an earlier setup as it
    // was.
    if (!enemyData) {
        engine::Log::error("[Enemy] '" + object().name() + "' initialised without enemy data");
        return;
    }
    if (!_meshGenerator || !_colliderGenerator) {
        engine::Log::error("[Enemy] '" + object().name() + "' has no body to build");
        return;
    }
    _enemyData = std::move(enemyData);
    if (_patternsController) _patternsController->InitPatterns(patternsData);

    _meshGenerator->Init(*_enemyData);
    _colliderGenerator->Init(static_cast<int>(_enemyData->Mesh().vertices.size()));

    // Registering comes before the face event, or the feedbacks would miss the first Happy.
    if (_enemyFeedbacks) _enemyFeedbacks->RegisterEnemy(this, _enemyData);
    OnFaceChanged.invoke(Face::Happy);

    // The shape is empty until UpdateMesh has run, so the collider and the size have to come after
    // it.
    _meshGenerator->UpdateMesh();
    _colliderGenerator->GenerateCollider(_meshGenerator->PolygonsDictionary());
    _startEnemySize = _currentEnemySize = _meshGenerator->MeshSize();
    _lastProgress = 1.f;

    CreateDummy(patternsData);
}

void EnemyController::CreateDummy(const std::shared_ptr<const PatternsData>& patternsData) {
    auto* obstacles = engine().services().get<PredictionObstacles>();
    if (!obstacles) return;
    engine::Object* copy = obstacles->AddObstacle(PredictionObstacles::ENEMY_OBSTACLE_NAME, object());
    if (!copy) return;  // the double of an earlier run stays (its outline is the same, uncarved one)
    // The copy carries this component as well; it is switched off because the double is driven
    // through EnemyDummy.
    if (auto* controller = copy->getComponent<EnemyController>()) controller->setEnabled(false);
    EnemyDummy* dummy = copy->addComponent<EnemyDummy>();
    _dummyEnemy = dummy;
    dummy->Init(_enemyData, patternsData);
    dummy->UpdateDummyCollider(_colliderGenerator->Paths());
}

void EnemyController::Hit(BlobFamily family, int level, glm::vec2 contactPosition) {
    if (!_enemyData || !_meshGenerator || !_colliderGenerator) {
        engine::Log::error("[Enemy] hit before the enemy was initialised");
        return;
    }
    Digger* digger = _diggersPooler ? _diggersPooler->GetPooledDigger(family, level) : nullptr;
    if (!digger) {
        engine::Log::warning("[Enemy] no crater for " + std::string(DataEnumNames::Name(family)) + " level " +
                             std::to_string(level) + "; the hit carves nothing");
        return;
    }
    engine::Object& crater = digger->object();
    crater.setParent(&_diggersPooler->object(), true);
    // AddCutPoints expects world points, so the crater gets its final place and angle before its
    // points are read.
    crater.transform().setPosition(glm::vec3(contactPosition, 0.f));
    crater.transform().rotateZ(static_cast<float>(engine().random().range(0, 360)));
    digger->SetSurface(_meshGenerator.get());
    crater.setActive(true);

    _meshGenerator->AddCutPoints(digger->CutPoints());
    _meshGenerator->UpdateMesh();

    _currentEnemySize = _meshGenerator->MeshSize();
    _colliderGenerator->GenerateCollider(_meshGenerator->PolygonsDictionary());
    if (_dummyEnemy) _dummyEnemy->UpdateDummyCollider(_colliderGenerator->Paths());

    const float progress = Progress(_startEnemySize, _currentEnemySize, _enemyData->DestroyPercentage());

    if (_diggersFader) _diggersFader->AddDigger(digger);

    // A hit that removes nothing, such as one landing wholly in an old crater, leaves progress
    // equal and raises no hit event, so the feedbacks do not react.
    if (progress < _lastProgress) OnEnemyHit.invoke(contactPosition, progress, level);
    _lastProgress = progress;

    if (progress <= 0.f) OnEnemyDestroyed.invoke();
}

void EnemyController::StartRotationPatterns() {
    OnEnemyStartRotation.invoke();
    if (_patternsController) _patternsController->StartRotationPatterns();
    if (_dummyEnemy) _dummyEnemy->StartRotationPatterns();
}

// The object is already inactive when listeners run, so the explosion effect cannot be one of its
// children; EnemyFeedbacks instantiates it from a template.
void EnemyController::Explode() {
    object().setActive(false);
    OnEnemyExploded.invoke();
}

}  // namespace Game

/*
 * Turns a copy of the enemy into an undrawn collider that follows the real one. Awake finds the
 * parts and strips the rest, Init prepares them, and after that the enemy pushes in its carved
 * paths and the start of the rotation. The double cuts nothing itself, so its outline is as fresh
 * as the last paths it was given.
 */
#include "game/enemy/EnemyDummy.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "game/data/EnemyData.h"
#include "game/enemy/ColliderGenerator.h"
#include "game/enemy/EnemyRotationController.h"
#include "game/pools/DiggersPooler.h"

namespace Game {

void EnemyDummy::Awake() {
    _rotationController = object().getComponentInChildren<EnemyRotationController>(true);
    _colliderGenerator = object().getComponentInChildren<ColliderGenerator>(true);
    for (engine::Renderer* renderer : object().getComponentsInChildren<engine::Renderer>(true))
        renderer->setEnabled(false);
    // Hit parents craters to the pool's object, so destroying that object takes any copied craters
    // along.
    if (auto* craters = object().getComponentInChildren<DiggersPooler>(true)) craters->object().destroy();
}

void EnemyDummy::Init(const std::shared_ptr<const EnemyData>& enemyData,
                      const std::shared_ptr<const PatternsData>& patternsData) {
    if (_rotationController) _rotationController->InitPatterns(patternsData);
    if (_colliderGenerator && enemyData)
        _colliderGenerator->Init(static_cast<int>(enemyData->Mesh().vertices.size()));
}

void EnemyDummy::UpdateDummyCollider(const std::vector<std::vector<glm::vec2>>& paths) {
    if (_colliderGenerator) _colliderGenerator->UpdateCollider(paths);
}

void EnemyDummy::StartRotationPatterns() {
    if (_rotationController) _rotationController->StartRotationPatterns();
}

}  // namespace Game

/*
 * Builds the zone and the blob holder under an enemy and links them through the Attractor. Calling
 * it again returns the attractor already there and leaves its radius unchanged.
 */
#include "game/blob/AttractorTemplate.h"

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/blob/Attractor.h"
#include "game/blob/BlobLayers.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/EnemyTemplate.h"

namespace Game {

Attractor* AttractorTemplate::Attach(engine::Object& enemy, float radius) {
    if (engine::Object* existing = enemy.findChild(ZONE))
        if (auto* attractor = existing->getComponent<Attractor>()) return attractor;

    engine::Object* zone = engine::Object::create(ZONE, &enemy);
    // Stays inactive until the trigger, enemy and holder are set, so the zone goes active fully
    // configured.
    zone->setActive(false);
    auto* trigger = zone->addComponent<engine::CircleCollider2D>();
    trigger->setIsTrigger(true);
    trigger->setRadius(radius);
    auto* attractor = zone->addComponent<Attractor>();
    attractor->SetEnemy(enemy.getComponent<EnemyController>());

    // Under the turning part, so that stuck blobs turn with the enemy; under the enemy itself otherwise.
    engine::Object* turning = enemy.findChild(EnemyTemplate::kRotation);
    engine::Object* holder = engine::Object::create(HOLDER, turning ? turning : &enemy);
    attractor->SetBlobParent(holder);

    // Runs after both objects are created, so the recursive layer change reaches them too.
    enemy.setLayerRecursively(BlobLayers::Enemy(enemy.engine()));
    zone->setActive(true);
    return attractor;
}

}  // namespace Game

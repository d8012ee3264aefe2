/*
 * Hands itself to whatever enters the trigger: a blob gets the enemy and the attractor, a
 * prediction proxy the attractor alone. The pull itself is computed by the receiver, which reads
 * the force and centre from here.
 */
#include "game/blob/Attractor.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/blob/Blob.h"
#include "game/enemy/EnemyController.h"
#include "game/prediction/DummyBlob.h"

namespace Game {
namespace {

// The component on the entering collider's body, or on the collider's own object.
template <typename T>
T* OwnerOf(engine::Collider2D& collider) {
    // The body is tried first because a collider may sit on a different object than the body it
    // belongs to.
    if (engine::Rigidbody2D* body = collider.attachedRigidbody())
        if (T* owner = body->object().getComponent<T>()) return owner;
    return collider.object().getComponent<T>();
}

}  // namespace

void Attractor::Awake() {
    if (!enemy) enemy = object().getComponentInParent<EnemyController>();
}

void Attractor::SetEnemy(EnemyController* controller) {
    enemy = controller;
}

void Attractor::SetBlobParent(engine::Object* parent) {
    blobsParent = parent;
}

glm::vec2 Attractor::CenterOfMass() const {
    if (EnemyController* controller = enemy.get()) return controller->GravityCenter();
    return glm::vec2(transform().position());
}

void Attractor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (Blob* blob = OwnerOf<Blob>(*other)) {
        // The enemy may be null here; the blob's attraction step then falls back to CenterOfMass.
        blob->RegisterEnemy(enemy.get());
        blob->RegisterAttractor(this);
        return;
    }
    if (DummyBlob* proxy = OwnerOf<DummyBlob>(*other)) proxy->SetAttractor(this);
}

}  // namespace Game

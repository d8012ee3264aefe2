/*
 * Destroys whatever touches the collector; solid contacts and trigger overlaps end in the same
 * helper.
 */
#include "game/blob/Collector.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game {
namespace {

void DestroyOwner(engine::Collider2D* collider) {
    if (!collider) return;
    // The collider may sit on a child of the body's object, so the body's object goes first.
    engine::Rigidbody2D* body = collider->attachedRigidbody();
    (body ? body->object() : collider->object()).destroy();
}

}  // namespace

void Collector::OnCollisionEnter2D(const engine::Collision2D& collision) {
    DestroyOwner(collision.collider());
}

void Collector::OnTriggerEnter2D(engine::Collider2D* other) {
    DestroyOwner(other);
}

}  // namespace Game

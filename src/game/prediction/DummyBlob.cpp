/*
 * Drives a circular body that can be launched again and again: Reset puts it back at rest, Throw
 * pushes it upwards, and PhysicsUpdate applies the pull of an attractor if one is set. It records
 * whether it has hit anything since the last Reset. Gravity and linear drag are off, so neither
 * bends nor slows its path.
 */
#include "game/prediction/DummyBlob.h"

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/blob/Attractor.h"
#include "game/blob/BlobAttraction.h"
#include "game/blob/BlobLayers.h"

namespace Game {

void DummyBlob::Awake() {
    object().setLayer(BlobLayers::Blobs(engine()));
    engine::Rigidbody2D* body = object().getOrAddComponent<engine::Rigidbody2D>();
    body->setLinearDrag(0.f);
    body->setAngularDrag(1.f);
    body->setGravityScale(0.f);
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    _rigidbody2D = body;
    engine::CircleCollider2D* circle = object().getOrAddComponent<engine::CircleCollider2D>();
    circle->setRadius(kRadius);
    _circleCollider2D = circle;
}

void DummyBlob::OnCollisionEnter2D(const engine::Collision2D&) {
    _collided = true;
}

void DummyBlob::Reset(const BlobPhysicsData& data, glm::vec2 position) {
    // The flags and data are reset before the body check, so they are fresh even when there is no
    // body.
    _collided = false;
    _isAttracted = false;
    _blobPhysicsData = data;
    engine::Rigidbody2D* body = _rigidbody2D.get();
    if (!body) return;
    body->setPosition(position);
    body->setRotation(0.f);
    body->setVelocity(glm::vec2(0.f));
    body->setAngularVelocity(0.f);
    body->setInertia(0.f);
}

void DummyBlob::Throw(float force) {
    // An impulse changes velocity by force divided by mass, so SetMass has to come first: force 10
    // on mass 2 adds an upward speed of 5.
    if (engine::Rigidbody2D* body = _rigidbody2D.get())
        body->addForce(glm::vec2(0.f, force), engine::ForceMode2D::Impulse);
}

void DummyBlob::SetAttractor(Attractor* attractor) {
    _attractor = attractor;
    _isAttracted = attractor != nullptr;
    // Taken from the data last given to Reset, so Reset must come before this call; it also clears
    // the attraction flag.
    _dampingFactor = _blobPhysicsData.DampingFactor;
}

void DummyBlob::SetMass(float mass) {
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) body->setMass(mass);
}

void DummyBlob::PhysicsUpdate() {
    if (!_isAttracted) return;
    Attractor* attractor = _attractor.get();
    engine::Rigidbody2D* body = _rigidbody2D.get();
    // The flag can still be set when a reference yields null, so both pointers are checked before
    // the step.
    if (!attractor || !body) return;
    _attractionForce = BlobAttraction::Step(*body, attractor->CenterOfMass(), attractor->AttractionForce(),
                                            _dampingFactor, engine().time().fixedDeltaTime());
}

}  // namespace Game

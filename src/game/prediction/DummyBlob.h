#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"
#include "game/data/BlobPhysicsData.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace Game {

class Attractor;

// The body thrown in the prediction world to trace a throw: a level-1 blob's body and circle (which it adds
// to its object when they are missing), pulled by the enemy copy's attraction zone exactly as a blob is, and
// told when it first touches something.
class DummyBlob : public engine::Cloneable<DummyBlob>, public engine::ContactListener2D {
  public:
    static constexpr float kRadius = 0.2f;

    DummyBlob() = default;
    DummyBlob(const DummyBlob& other) : Cloneable(other) {}

    // Set at the first contact after a Reset.
    bool Collided() const { return _collided; }
    void SetCollided(bool collided) { _collided = collided; }

    // At rest at `position`, not attracted, with the physics data of the throw to come.
    void Reset(const BlobPhysicsData& data, glm::vec2 position);
    // The impulse (0, force).
    void Throw(float force);
    // The attraction step of a blob, once per prediction step.
    void PhysicsUpdate();
    void SetAttractor(Attractor* attractor);
    void SetMass(float mass);

    bool IsAttracted() const { return _isAttracted; }
    engine::Rigidbody2D* Body() const { return _rigidbody2D.get(); }

    // Onto the layer "Blobs", with a blob's body settings.
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    bool _collided = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::CircleCollider2D> _circleCollider2D;
    engine::Ref<Attractor> _attractor;
    glm::vec2 _attractionForce{0.f};
    bool _isAttracted = false;
    float _dampingFactor = 0.f;
    BlobPhysicsData _blobPhysicsData;
};

}  // namespace Game

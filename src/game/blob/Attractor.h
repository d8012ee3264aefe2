#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Object;
}

namespace Game {

class EnemyController;

// The enemy's attraction zone: a trigger area around the enemy. A blob (or the prediction body) that enters
// it is pulled towards the enemy's attraction point from then on, and sticks under blobsParent, a holder
// that turns with the enemy, when it touches something.
class Attractor : public engine::Cloneable<Attractor>, public engine::ContactListener2D {
  public:
    static constexpr float kDefaultAttractionForce = 1000.f;

    Attractor() = default;
    // A copy keeps the strength only: it finds the enemy and the holder of its own tree (the prediction
    // world's double of the enemy has its own).
    Attractor(const Attractor& other) : Cloneable(other), attractionForce(other.attractionForce) {}

    float attractionForce = kDefaultAttractionForce;

    float AttractionForce() const { return attractionForce; }
    // Live tuning.
    void Gravity(float value) { attractionForce = value; }

    // The enemy's attraction point (its GravityCenter); the zone's own position when it has no enemy.
    glm::vec2 CenterOfMass() const;
    EnemyController* Enemy() const { return enemy.get(); }
    void SetEnemy(EnemyController* controller);
    engine::Object* BlobParent() const { return blobsParent.get(); }
    void SetBlobParent(engine::Object* parent);

    // Finds the enemy among the zone's parents unless it was given.
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::Ref<EnemyController> enemy;
    engine::Ref<engine::Object> blobsParent;
};

}  // namespace Game

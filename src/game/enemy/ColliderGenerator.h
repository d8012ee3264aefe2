#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemy/BodyPiece.h"
#include "game/enemy/ColliderPaths.h"

namespace engine {
class PolygonCollider2D;
}

namespace Game {

class EnemyMeshGenerator;

// Keeps the body's 2D polygon collider on the kept pieces: one path per outer outline and per hole, in
// mesh units (the collider's object is the renderer's, so it takes the same scale). It also keeps those
// paths for the enemy's double in the prediction world. Physics chains are costly to rebuild, so only
// the paths whose piece changed are handed to the collider again.
class ColliderGenerator : public engine::Cloneable<ColliderGenerator> {
  public:
    ColliderGenerator() = default;
    // A copy finds its own collider and body; it keeps no paths.
    ColliderGenerator(const ColliderGenerator& other) : Cloneable(other) {}

    // Finds the collider and the body on the same object.
    void Awake() override;

    // A single placeholder path of `points` zero points (nothing collides until the first rebuild).
    void Init(int points);
    // Rebuilds the collider from the body's kept pieces (in map order) and refreshes Paths.
    void GenerateCollider(const PieceMap& polygonsDictionary);
    // Sets the collider's paths to these, in order (the double takes the real body's paths this way).
    void UpdateCollider(const std::vector<std::vector<glm::vec2>>& paths);

    const std::vector<std::vector<glm::vec2>>& Paths() const { return _paths.Paths(); }
    engine::PolygonCollider2D* Collider() const { return _polygonCollider2D.get(); }

  private:
    engine::Ref<engine::PolygonCollider2D> _polygonCollider2D;
    engine::Ref<EnemyMeshGenerator> _meshGenerator;
    ColliderPaths _paths;
};

}  // namespace Game

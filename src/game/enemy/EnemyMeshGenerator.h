#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/IntPath.h"
#include "game/enemy/BodyPiece.h"
#include "game/enemy/MeshGenerator.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

class EnemyData;

// The enemy's carvable body in the scene: the shape (MeshGenerator) in the local space of the body's
// renderer, which draws the mesh the shape rebuilds at every cut. Craters arrive as world points and are
// brought into that space here, so the body may turn and scale freely.
class EnemyMeshGenerator : public engine::Cloneable<EnemyMeshGenerator> {
  public:
    EnemyMeshGenerator() = default;
    // A copy keeps the precision, not the shape (Init builds that).
    EnemyMeshGenerator(const EnemyMeshGenerator& other);

    void Awake() override;

    // Builds the body from the data: the renderer takes the data's scale on all three axes, a copy of its
    // material and its tint, and the shape its outline and holes. The shape is empty until UpdateMesh.
    void Init(const EnemyData& enemyData);
    // Replaces the cut with these world points, taken into the renderer's local space.
    void AddCutPoints(std::span<const glm::vec2> worldPoints);
    // Cut, measure, rebuild the shape, and hand the new mesh to the renderer.
    void UpdateMesh();

    float MeshSize() const { return _generator.MeshSize(); }
    const PieceMap& PolygonsDictionary() const { return _generator.PolygonsDictionary(); }
    float KPrecision() const { return _generator.KPrecision(); }
    glm::vec3 IntPointToVector3(engine::IntPoint point) const { return _generator.IntPointToVector3(point); }
    const MeshGenerator& Generator() const { return _generator; }

    engine::MeshRenderer* Renderer() const { return _meshRenderer.get(); }
    void SetRenderer(engine::MeshRenderer* renderer);
    // Counts the meshes handed to the renderer, so what is drawn on the body (craters) can tell when to
    // follow a new one.
    std::uint64_t MeshRevision() const { return _meshRevision; }

  private:
    void ShowMesh();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    MeshGenerator _generator;
    std::vector<glm::vec2> _localCut;
    std::uint64_t _meshRevision = 0;
};

}  // namespace Game

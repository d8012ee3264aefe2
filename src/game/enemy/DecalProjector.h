#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

class EnemyMeshGenerator;

// Draws a square texture projected straight along depth onto the enemy's body, cut to the body's
// triangles, so a crater shows only where there is body left. The projection follows the body: it is
// redone when the body gets a new mesh or moves relative to the decal, never every frame. The decal is
// registered as a layer composed into the body's texture where the body's renderer composes one.
class DecalProjector : public engine::Cloneable<DecalProjector> {
  public:
    DecalProjector() = default;
    // A copy keeps its size, not its surface or projection.
    DecalProjector(const DecalProjector& other) : Cloneable(other), _size(other._size) {}

    // Side of the projected square, in the decal object's own units (centred on it).
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }

    void SetSurface(EnemyMeshGenerator* surface);
    // The renderer on the same object that draws the projection.
    engine::MeshRenderer* Renderer() const { return _renderer.get(); }

    // Projects again now if the body or the placement changed since the last projection.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Refresh(); }

  private:
    bool Stale(const glm::mat4& bodyToDecal) const;
    // Moves the registration as a composed layer to body (none: only withdrawn).
    void ComposeOn(engine::MeshRenderer* body);

    engine::Ref<EnemyMeshGenerator> _surface;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::MeshRenderer> _composedOn;
    float _size = 1.f;
    bool _projected = false;
    std::uint64_t _projectedRevision = 0;
    glm::mat4 _projectedPose{1.f};
    std::vector<glm::vec3> _vertices;
    std::vector<int> _triangles;
};

}  // namespace Game

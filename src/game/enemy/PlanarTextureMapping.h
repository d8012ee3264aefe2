#pragma once
#include <glm/vec2.hpp>
#include <span>

namespace Game {

// The body's texture is laid flat on it: u = x·sx + tx, v = y·sy + ty (x, y in mesh units). Carving
// creates new vertices that the source mesh never had, so their texture coordinates come from this
// mapping, estimated once from the source mesh.
class PlanarTextureMapping {
  public:
    // Folds an estimate from the source vertices into the current one: vertex 0 is compared with
    // vertices 1 to 50, each accepted pair halving the weight of what came before. A mapping that
    // has never accepted a pair is zero, so every coordinate is (0, 0). Returns false if the mesh
    // had fewer than the 51 vertices the estimate is designed for (it then uses those it has).
    bool Estimate(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs);

    glm::vec2 Map(float x, float y) const { return {x * _sx + _tx, y * _sy + _ty}; }

    float Sx() const { return _sx; }
    float Sy() const { return _sy; }
    float Tx() const { return _tx; }
    float Ty() const { return _ty; }

    static constexpr int kSampledVertices = 50;

  private:
    float _sx = 0.f;
    float _sy = 0.f;
    float _tx = 0.f;
    float _ty = 0.f;
};

}  // namespace Game

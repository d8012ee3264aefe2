#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry/IntPath.h"
#include "game/enemy/BodyCutter.h"
#include "game/enemy/BodyPiece.h"
#include "game/enemy/MeshData.h"
#include "game/enemy/PlanarTextureMapping.h"

namespace Game {

// The enemy's carvable body: closed integer polygons in the local space of the body's renderer, a
// cut subtracted at every explosion, crumbs dropped, the remaining area measured, and the render
// mesh rebuilt. This class is the pure shape; the scene component that owns the renderer and mesh
// holder reads the source mesh, converts world points into polygon space and hands the resulting
// mesh on.
class MeshGenerator {
  public:
    static constexpr float kDefaultPrecision = 1000.f;

    MeshGenerator() = default;
    // A copy (the enemy's double in the prediction world) has the same shape but its own
    // triangulators, so carving one never does the other's triangulation work.
    MeshGenerator(const MeshGenerator& other);
    MeshGenerator& operator=(const MeshGenerator& other);
    MeshGenerator(MeshGenerator&&) = default;
    MeshGenerator& operator=(MeshGenerator&&) = default;

    // Fixed-point scale: a point (x, y) becomes (trunc(x·k), trunc(y·k)), the product taken in single
    // precision. Set it before Init.
    float KPrecision() const { return kPrecision; }
    void SetKPrecision(float precision);

    // Builds the body from the source mesh: the outline is its vertices in vertex order, each hole
    // the vertices of one hole mesh. The texture-mapping estimate reads vertices 0 to 50 and their
    // texture coordinates (it folds into the estimate of an earlier Init on the same generator).
    // The shape is empty until the first UpdateMesh.
    void Init(std::span<const glm::vec2> outline, std::span<const glm::vec2> uvs,
              const std::vector<std::vector<glm::vec2>>& holes = {});

    // Replaces the cut with these points, already in polygon space (the renderer's local space).
    void AddCutPoints(std::span<const glm::vec2> points);

    // Cut, measure, rebuild: subtracts the cut from the body, keeps the pieces, stores their area in
    // MeshSize and rebuilds the mesh. Geometry that cannot be clipped leaves the shape as it was.
    void UpdateMesh();

    // Signed area of the kept pieces, in fixed-point units squared.
    float MeshSize() const { return _meshSize; }
    // The kept pieces, outer outlines and holes, in map order.
    const PieceMap& PolygonsDictionary() const { return _polygonsDictionary; }
    const MeshData& Mesh() const { return _mesh; }
    const PlanarTextureMapping& TextureMapping() const { return _mapping; }
    const engine::IntPath& CutPath() const { return _cutPath; }

    glm::vec3 IntPointToVector3(engine::IntPoint point) const;
    // Fixed-point conversion; nothing for a point that is not finite or far beyond any body.
    std::optional<engine::IntPoint> ToIntPoint(glm::vec2 point) const;

    // Pieces that come out of a cut unchanged keep their triangles (and ids) by default; turning that
    // off rebuilds everything at every cut, which gives the same result and exists to check and
    // measure that.
    void SetReuseUnchanged(bool reuse) { _cutter.SetReuseUnchanged(reuse); }

  private:
    engine::IntPath ToIntPath(std::span<const glm::vec2> points) const;

    float kPrecision = kDefaultPrecision;
    // The source outlines until the first update turns them into pieces.
    engine::IntPaths _outlines;
    engine::IntPath _cutPath;
    PieceMap _polygonsDictionary;
    PlanarTextureMapping _mapping;
    BodyCutter _cutter;
    MeshData _mesh;
    float _meshSize = 0.f;
    std::uint64_t _nextPieceId = 1;
};

}  // namespace Game

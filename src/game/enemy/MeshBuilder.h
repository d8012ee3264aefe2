#pragma once
#include "game/enemy/BodyPiece.h"
#include "game/enemy/MeshData.h"
#include "game/enemy/PlanarTextureMapping.h"

namespace Game {

// Turns the kept pieces into the render mesh.
class MeshBuilder {
  public:
    // Triangulates every outer piece that has no triangles yet (with its attached holes, updating the
    // piece's triangulator if it inherited one) and refills
    // `mesh` from all of them in map order. Each triangle p0, p1, p2 becomes the vertices p0, p2, p1
    // (the winding the renderer treats as front-facing), sharing the unit normal of
    // (p1 − p0) × (p2 − p0), or zero for a degenerate triangle, with texture coordinates from
    // `mapping`. A piece whose triangulation fails is logged and left out of the mesh.
    static void Build(PieceMap& pieces, float kPrecision, const PlanarTextureMapping& mapping,
                      MeshData& mesh);
};

}  // namespace Game

/*
 * Converts the body's fixed-point pieces into a flat triangle list in mesh units. A first pass
 * triangulates the outer pieces that lack triangles and counts the total, so that the second can
 * fill buffers reserved once. New triangles are stored back in the pieces, which is why the map is
 * not const: a later call with the same pieces reuses them.
 */
#include "game/enemy/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace Game {
namespace {

constexpr float kDegenerateNormal = 0.00001f;

// The outline goes in first and its holes after it, as pointers into the map, so the map must not
// be resized during this call.
void Triangulate(const PieceMap& pieces, BodyPiece& piece) {
    std::vector<const engine::IntPath*> rings{&piece.contour};
    for (int hole : piece.holes) rings.push_back(&pieces[static_cast<std::size_t>(hole)].contour);
    std::vector<engine::Triangle> triangles;
    if (!piece.triangulator) piece.triangulator = std::make_shared<engine::Triangulator>();
    piece.triangulator->update(rings, triangles);
    piece.triangles = std::make_shared<const std::vector<engine::Triangle>>(std::move(triangles));
}

}  // namespace

void MeshBuilder::Build(PieceMap& pieces, float kPrecision, const PlanarTextureMapping& mapping,
                        MeshData& mesh) {
    mesh.Clear();
    std::size_t triangleCount = 0;
    for (BodyPiece& piece : pieces) {
        if (piece.isHole) continue;
        if (!piece.triangles) Triangulate(pieces, piece);
        triangleCount += piece.triangles->size();
    }
    mesh.vertices.reserve(triangleCount * 3);
    mesh.normals.reserve(triangleCount * 3);
    mesh.uvs.reserve(triangleCount * 3);
    mesh.indices.reserve(triangleCount * 3);

    const double precision = kPrecision;
    auto toMesh = [precision](const glm::dvec2& p) {
        return glm::vec3(static_cast<float>(p.x / precision), static_cast<float>(p.y / precision), 0.f);
    };
    for (const BodyPiece& piece : pieces) {
        if (piece.isHole) continue;
        for (const engine::Triangle& triangle : *piece.triangles) {
            const glm::vec3 p0 = toMesh(triangle.p0);
            const glm::vec3 p1 = toMesh(triangle.p1);
            const glm::vec3 p2 = toMesh(triangle.p2);
            glm::vec3 normal = glm::cross(p1 - p0, p2 - p0);
            const float length = glm::length(normal);
            // The cross product's length is twice the triangle's area, so the limit corresponds to
            // an area of 0.000005. Below it the division is skipped, but the vertices are still
            // emitted.
            normal = length > kDegenerateNormal ? normal / length : glm::vec3(0.f);
            for (const glm::vec3& p : {p0, p2, p1}) {
                mesh.indices.push_back(static_cast<int>(mesh.vertices.size()));
                mesh.vertices.push_back(p);
                mesh.normals.push_back(normal);
                mesh.uvs.push_back(mapping.Map(p.x, p.y));
            }
        }
    }
}

}  // namespace Game

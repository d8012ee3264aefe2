#pragma once
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// A square decal projected straight along Z onto the XY plane: centre, side length and a turn about Z.
struct DecalSquare {
    glm::vec2 centre{0.f};
    float size = 1.f;
    float rotationDegrees = 0.f;
};

// Cuts a decal out of a mesh's triangles, so a crater texture is drawn only where the body is: each
// triangle is clipped (Sutherland–Hodgman) against the decal's square and what remains is returned as
// triangles in the same space as the input, with UVs into the decal texture (origin bottom left, in
// [0, 1]) and z interpolated from the input. Triangles with bad indices are skipped.
class DecalClip {
  public:
    static Mesh clip(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                     const DecalSquare& decal);
    // Convenience for a mesh already in the decal's space.
    static Mesh clip(const Mesh& mesh, const DecalSquare& decal) {
        return clip(mesh.vertices, mesh.triangles, decal);
    }
    // The same for one polygon, given and returned in decal UV space (x, y in decal UVs; z carried).
    static std::vector<glm::vec3> clipToUnitSquare(std::vector<glm::vec3> polygon);
};

}  // namespace engine

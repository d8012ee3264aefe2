#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// SDL's software rasteriser (SDL 2.26) interpolates texture coordinates in 32-bit fixed point: once a
// textured triangle's doubled area times the texture's side passes about 2^29 the texel index
// overflows and it reads outside the texture (a crash on a large target, such as a rounded panel on a
// 1080×2340 screen). Such draws are therefore cut into pieces small enough for it.
//
// The cuts follow one grid of lines shared by every triangle of the draw, and a point where a line
// crosses an edge is computed the same way from both triangles that share the edge. Cutting each
// triangle on its own would leave T-junctions, which the rasteriser shows as hairline seams.
//
// Pairs of triangles that make an axis-aligned rectangle are left whole (and written in the order SDL
// recognises): SDL blits those directly, without the interpolation, which is also much faster. A mesh
// that joins such rectangles to triangles needing cuts could still show a seam along their shared
// edge; the meshes drawn are either all rectangles (images, panels, sprites) or all triangles.
class SoftwareTriangleSplitter {
  public:
    // Doubled triangle area × texture side at or above which a triangle must be cut (a quarter of the
    // measured limit, for margin).
    static constexpr double kLimit = double(1 << 27);

    // Rewrites indices (triples into vertices) so that no textured triangle reaches kLimit, appending
    // the vertices the cuts need.
    static void split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureSide);

    // The side of the grid's square cells for a texture side: any piece inside one cell is under kLimit.
    static float cellSize(int textureSide);

    // Two triangles making an upright rectangle whose texture follows x and y. With flatTexture, a
    // texture that stays on one column or row (an edge of a nine-patch, stretching the middle of its
    // image) counts too: the caller must widen it to a texel before SDL sees it.
    static bool formsAxisAlignedRect(const std::vector<SDL_Vertex>& vertices, const int* first,
                                     const int* second, bool flatTexture = false);
};

}  // namespace engine

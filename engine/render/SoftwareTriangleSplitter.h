#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// SDL's software rasteriser (SDL 2.26) interpolates texture coordinates in 32-bit fixed point: once a
// textured triangle's doubled area times the texture's side passes about 2^29 the texel index
// overflows and it reads outside the texture (a crash on a large target, such as a rounded panel on a
// 1080×2340 screen). Large textured triangles are therefore cut into pieces small enough for it.
// Pairs of triangles that make an axis-aligned rectangle are left whole: SDL blits those directly,
// without the interpolation, and cutting them would lose that fast path.
class SoftwareTriangleSplitter {
  public:
    // Doubled triangle area × texture side at or above which a triangle is cut (a quarter of the
    // measured limit, for margin).
    static constexpr double kLimit = double(1 << 27);

    // Rewrites indices (triples into vertices) so that no textured triangle reaches kLimit, appending
    // the vertices the cuts need.
    static void split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureSide);

    static bool formsAxisAlignedRect(const std::vector<SDL_Vertex>& vertices, const int* first,
                                     const int* second);
};

}  // namespace engine

#pragma once

#include <cstdint>

struct SDL_Surface;

namespace engine {

// Small images computed instead of loaded, for tints, dots and particles: white RGB with the shape in
// the alpha channel (straight alpha, anti-aliased edges), so a vertex colour tints them to any colour.
// Each returns a new ARGB8888 surface the caller frees, or nullptr when it cannot be allocated.
class ProceduralTextures {
  public:
    static SDL_Surface* solid(int width, int height, unsigned char r, unsigned char g, unsigned char b);
    // A filled disc touching the edges of a size×size square.
    static SDL_Surface* circle(int size);
    // A disc whose alpha falls off smoothly from the centre: glows and soft particles.
    static SDL_Surface* softDot(int size);
    // A size×size square with corners rounded by radius (in pixels).
    static SDL_Surface* roundedRect(int size, float radius);
    // What `layers` concentric discs of one colour and alpha layerAlpha look like drawn over each other,
    // the outermost touching the edges and each next one `shrink` (a fraction of the outer diameter)
    // smaller: a glow brightening in steps towards its centre, drawn in one pass instead of one per disc.
    // Drawn into size×size ARGB8888 pixels whose rows are pitch bytes apart (a locked texture, so the image
    // is made where it is drawn from, with no copy).
    static void drawDiscStack(std::uint32_t* pixels, int pitch, int size, int layers, float shrink,
                              float layerAlpha);
};

}  // namespace engine

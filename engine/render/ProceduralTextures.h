#pragma once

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
    static SDL_Surface* discStack(int size, int layers, float shrink, float layerAlpha);
};

}  // namespace engine

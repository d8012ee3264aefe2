#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// Reads an SVG file into a surface, checked (SvgSource) before SDL_image parses it: what SvgSource refuses is
// refused here too (null, with SDL's error set).
class SvgRaster {
  public:
    // longerSide > 0: rasterised that many pixels across its longer side; otherwise at its own size. The
    // surface is the caller's to free.
    static SDL_Surface* load(const std::string& path, int longerSide);
};

}  // namespace engine

/*
 * Turns an SVG file that passed its checks into a surface, parsing the loaded text from memory.
 */
#include "engine/render/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SvgSource.h"

namespace engine {

SDL_Surface* SvgRaster::load(const std::string& path, int longerSide) {
    const SvgSource::Loaded loaded = SvgSource::Load(path);
    if (!loaded.ok()) {
        SDL_SetError("%s", ("the SVG " + loaded.problem).c_str());
        return nullptr;
    }
    const std::string& text = loaded.text;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = nullptr;
    if (longerSide <= 0) {
        surface = IMG_LoadSVG_RW(rw);
    } else {
        // Asked by width first: a tall image is asked again by height.
        surface = IMG_LoadSizedSVG_RW(rw, longerSide, 0);
        // A 100 by 200 picture asked at 64 wide comes back 64 by 128; asked again at 64 high, it
        // is 32 by 64.
        if (surface && surface->h > surface->w) {
            SDL_FreeSurface(surface);
            // The first parse moved the stream on, so it must be rewound before the second.
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            surface = IMG_LoadSizedSVG_RW(rw, 0, longerSide);
        }
    }
    SDL_RWclose(rw);
    return surface;
}

}  // namespace engine

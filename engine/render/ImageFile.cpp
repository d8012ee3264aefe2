#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

std::optional<ImageFile::Summary> ImageFile::inspect(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::error("[Image] cannot read " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    // One known 32-bit layout, whatever the file stored (palette, RGB, grey...).
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels) {
        Log::error("[Image] cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Summary summary{pixels->w, pixels->h, 0};
    std::unordered_set<std::uint32_t> colours;
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h && static_cast<int>(colours.size()) < kColourCountCap; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        const auto* values = reinterpret_cast<const std::uint32_t*>(row);
        for (int x = 0; x < pixels->w; ++x) colours.insert(values[x]);
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    summary.distinctColours = std::min(static_cast<int>(colours.size()), kColourCountCap);
    return summary;
}

}  // namespace engine

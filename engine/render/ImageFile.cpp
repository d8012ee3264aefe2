/*
 * Decodes an image through SDL, converts it to one fixed 32-bit layout and reads the pixels on the
 * CPU, either to count distinct colours or to copy out the alpha channel. The two methods share no
 * state. Each frees the decoded surface right after the conversion, whether or not that worked,
 * and the converted one after the scan.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/SvgRaster.h"

namespace engine {
namespace {

// Compares the last four characters in lower case, so Map.SVG counts; a shorter path cannot match.
bool isSvg(const std::string& path) {
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".svg";
}

}  // namespace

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
    // The cap is tested between rows, so a row can overshoot it: 4000 colours before a row of 1920
    // pixels may end at 5920, which the min below reports as 4096.
    for (int y = 0; y < pixels->h && static_cast<int>(colours.size()) < kColourCountCap; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond four bytes per pixel.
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

std::optional<ImageFile::AlphaMask> ImageFile::alpha(const std::string& path, int longerSide) {
    SDL_Surface* loaded = isSvg(path) ? SvgRaster::load(path, longerSide) : IMG_Load(path.c_str());
    if (!loaded) {
        Log::error("[Image] cannot read " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!pixels) {
        Log::error("[Image] cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    AlphaMask mask{pixels->w, pixels->h, {}};
    mask.alpha.reserve(static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h));
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        // RGBA32 fixes the byte order in memory on any endianness, so alpha is byte 3 of each
        // pixel. Row padding is left out, as at() expects.
        for (int x = 0; x < pixels->w; ++x) mask.alpha.push_back(row[4 * x + 3]);
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return mask;
}

}  // namespace engine

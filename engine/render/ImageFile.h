#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Looks at an image file's pixels on the CPU, for checks and tools rather than drawing (drawing goes
// through TextureCache). CI uses it to tell a real frame from a blank window.
class ImageFile {
  public:
    struct Summary {
        int width = 0;
        int height = 0;
        // Distinct RGBA values, counted up to kColourCountCap (enough to tell flat from drawn).
        int distinctColours = 0;
    };
    static constexpr int kColourCountCap = 4096;

    // The alpha channel of an image, row by row from the top.
    struct AlphaMask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
        std::uint8_t at(int x, int y) const {
            return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)];
        }
    };

    // Nothing, logged, when the file is missing, unreadable or not an image SDL_image can decode.
    static std::optional<Summary> inspect(const std::string& path);
    // What of an image is opaque as drawn: SVG art rasterised `longerSide` pixels across its longer side (as
    // the texture cache rasterises it for that size), other images as stored. Nothing, logged, when it
    // cannot be read.
    static std::optional<AlphaMask> alpha(const std::string& path, int longerSide);
};

}  // namespace engine

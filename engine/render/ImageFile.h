#pragma once
#include <optional>
#include <string>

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

    // Nothing, logged, when the file is missing, unreadable or not an image SDL_image can decode.
    static std::optional<Summary> inspect(const std::string& path);
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text of an SVG picture, checked before it reaches the rasteriser: art is read from disk and must never
// crash the game or stall a frame. SDL_image's reader leaks its parse of a picture without a size, and its
// time grows with the number of elements (200,000 of them take seconds a frame), so the checks are what the
// texture cache refuses and what --validate reports, from this one place.
class SvgSource {
  public:
    // Far above any art of the game (the richest picture has about 120 elements and 13 KB).
    static constexpr std::size_t MAX_BYTES = 1u << 20;
    static constexpr std::size_t MAX_ELEMENTS = 4000;

    struct Loaded {
        std::string text;     // the picture, when it passed
        std::string problem;  // why it is refused ("is empty", "is too complex (...)"); empty when it passed
        bool ok() const { return problem.empty(); }
    };

    // Reads and checks the file (links followed: art is authored, not outside input).
    static Loaded Load(const std::filesystem::path& path);
    // What is wrong with the text as a picture; nothing when it can be rasterised.
    static std::optional<std::string> Problem(std::string_view text);
};

}  // namespace engine

#pragma once
#include <functional>
#include <string_view>

#include "engine/render/FontCache.h"

namespace engine {

// How big text is, in pixels, for laying it out: the font cache's answers in the game, simple stand-ins in
// tests.
struct TextMetrics {
    // Advance width of a string.
    std::function<float(std::string_view text, FontStyle style, int pixelSize)> width;
    // Height of a rendered line (ascent plus descent).
    std::function<float(FontStyle style, int pixelSize)> height;
    // Distance between the baselines of consecutive lines.
    std::function<float(FontStyle style, int pixelSize)> lineHeight;

    static TextMetrics of(FontCache& fonts);
};

}  // namespace engine

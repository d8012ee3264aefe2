#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/ui/RichTextRun.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

// One piece of laid-out text: a stretch of one run on one line, or an inline sprite. Positions are pixels
// from the block's top-left corner, y down.
struct TextPiece {
    int run = 0;
    std::string text;
    FontStyle style = FontStyle::Regular;
    int pixelSize = 0;
    glm::vec2 position{0.f};
    glm::vec2 size{0.f};
    bool sprite = false;
    // Visible characters before this piece and in it (spaces count, a sprite counts one).
    int charStart = 0;
    int charCount = 0;
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    glm::vec2 size{0.f};
    int characterCount = 0;
    int lineCount = 0;
};

// Lays rich-text runs out in lines: words wrap at the wrap width (a word longer than a line overflows it),
// spaces at a wrap are dropped, runs of different sizes share a baseline, lines are aligned within the
// alignment width (or an align tag's choice for the line).
class TextLayout {
  public:
    // Share of a rendered line's height above the baseline, for the fonts the game uses.
    static constexpr float ASCENT_RATIO = 0.8f;

    struct Settings {
        float pixelsPerUnit = 1.f;
        float wrapWidth = 0.f;   // pixels; 0 does not wrap
        float alignWidth = 0.f;  // pixels the lines are aligned in
        int align = 0;           // 0 left, 1 centre, 2 right
        float lineSpacing = 1.f;
        float baseSize = 24.f;  // canvas units, for the height of empty lines
    };

    static void layout(const std::vector<RichTextRun>& runs, const TextMetrics& metrics,
                       const Settings& settings, TextLayoutResult& out);
    static FontStyle styleOf(const RichTextRun& run);
    static int pixelSizeOf(float size, float pixelsPerUnit);
};

}  // namespace engine

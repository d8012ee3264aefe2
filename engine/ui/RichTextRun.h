#pragma once
#include <string>

#include "engine/render/Color.h"

namespace engine {

// A stretch of text in one style, an inline sprite or a line break, as rich-text tags leave them.
struct RichTextRun {
    enum class Kind { Text, Sprite, LineBreak };

    Kind kind = Kind::Text;
    // Text: UTF-8. Sprite: its resource name (empty when it is given by index).
    std::string text;
    int spriteIndex = -1;
    // Font size in canvas units.
    float size = 0.f;
    bool bold = false;
    bool italic = false;
    // Without a colour of its own the run takes the text's colour.
    bool hasColor = false;
    Color color;
    // From an alpha tag: the text's colour with color.a as its alpha.
    bool alphaOnly = false;
    // Raised by this many canvas units above the baseline.
    float verticalOffset = 0.f;
    // Line alignment from an align tag: -1 none, 0 left, 1 centre, 2 right.
    int align = -1;
};

}  // namespace engine

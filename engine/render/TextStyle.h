#pragma once
#include "engine/render/Color.h"
#include "engine/render/FontCache.h"

namespace engine {

// How a piece of text is drawn. Size is the font's em size in pixels; wrapWidth > 0 breaks lines at
// that many pixels; align places the lines of a multi-line text relative to each other.
struct TextStyle {
    FontStyle font = FontStyle::Regular;
    int size = 24;
    Color color = Color::white();
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
};

}  // namespace engine

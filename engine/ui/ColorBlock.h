#pragma once
#include "engine/render/Color.h"

namespace engine {

// The tints a selectable gives its target graphic in each state, and how fast it fades between them.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    // Seconds on the unscaled clock.
    float fadeDuration = 0.1f;
};

}  // namespace engine

#pragma once
#include "engine/core/Screen.h"
#include "engine/render/Rect.h"

namespace engine {

// The part of the screen the UI may cover: the platform's safe area (the whole window on the desktop, clear
// of notches and system bars on phones) with room kept at the bottom for a banner advertisement.
class ScreenArea {
  public:
    // Pixels, origin bottom left. The banner height is clamped to what the safe area has.
    static Rect safeArea(const Screen& screen, float bannerHeight = 0.f);
    // The same as fractions of the screen, as anchors want them.
    static Rect normalizedSafeArea(const Screen& screen, float bannerHeight = 0.f);
};

}  // namespace engine

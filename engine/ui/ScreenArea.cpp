/*
 * Turns the screen's safe rectangle and a banner height into the area left for the UI, in pixels
 * or as fractions of the whole screen.
 */
#include "engine/ui/ScreenArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect ScreenArea::safeArea(const Screen& screen, float bannerHeight) {
    Rect area{screen.safeArea.x, screen.safeArea.y, screen.safeArea.width, screen.safeArea.height};
    if (area.empty()) area = {0.f, 0.f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // A NaN or infinite height counts as no banner, since NaN would pass through the clamp.
    const float banner = std::isfinite(bannerHeight) ? std::clamp(bannerHeight, 0.f, area.height) : 0.f;
    area.y += banner;
    area.height -= banner;
    return area;
}

Rect ScreenArea::normalizedSafeArea(const Screen& screen, float bannerHeight) {
    const Rect a = safeArea(screen, bannerHeight);
    // At least 1, so a screen of zero size divides by one instead of zero.
    const float w = static_cast<float>(std::max(screen.width, 1)),
                h = static_cast<float>(std::max(screen.height, 1));
    return {a.x / w, a.y / h, a.width / w, a.height / h};
}

}  // namespace engine

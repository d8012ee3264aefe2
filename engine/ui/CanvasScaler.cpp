/*
 * Turns a screen size and density into one canvas scale factor. The constant modes return without
 * reading the screen size; the remaining mode combines the width and height ratios to the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinScale = 1e-4f;

float sane(float scale) {
    return std::isfinite(scale) && scale > kMinScale ? scale : 1.f;
}

}  // namespace

float CanvasScaler::scaleFor(const glm::vec2& screenSize, float dpi) const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return sane(scaleFactor_);
        case ScaleMode::ConstantPhysicalSize:
            return sane((dpi > 0.f ? dpi : fallbackDpi_) / POINTS_PER_INCH);
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Written as negated comparisons so that NaN fails too; the divisions and logarithms below
    // need positive sizes.
    if (!(referenceResolution_.x > 0.f) || !(referenceResolution_.y > 0.f) || !(screenSize.x > 0.f) ||
        !(screenSize.y > 0.f))
        return 1.f;
    const float wide = screenSize.x / referenceResolution_.x;
    const float tall = screenSize.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return sane(std::min(wide, tall));
        case ScreenMatchMode::Shrink:
            return sane(std::max(wide, tall));
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a screen twice as wide and half as tall at the same scale for match 0.5.
    const float m = std::clamp(match_, 0.f, 1.f);
    // A 946 x 4096 screen against 946 x 2048 has ratios 1 and 2; with match 0.75 the result is
    // 2^0.75, about 1.68.
    return sane(std::exp2(std::log2(wide) * (1.f - m) + std::log2(tall) * m));
}

}  // namespace engine

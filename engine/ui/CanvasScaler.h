#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Sets its canvas's scale factor from the screen so layouts hold on any window size and aspect. The defaults
// are the game's canvas settings: scale with the screen from a 946 x 2048 reference, matching width and
// height with a weight of 0.75 towards the height.
class CanvasScaler : public Cloneable<CanvasScaler> {
  public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{946.f, 2048.f};
    static constexpr float DEFAULT_MATCH = 0.75f;
    // Dots per inch a point stands for (constant physical size).
    static constexpr float POINTS_PER_INCH = 72.f;

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void setUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    const glm::vec2& referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const glm::vec2& resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void setScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    // 0 matches the width, 1 the height; in between the factors are blended geometrically.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { match_ = match; }
    // The factor of the constant pixel size mode.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { scaleFactor_ = factor; }
    float fallbackScreenDpi() const { return fallbackDpi_; }
    void setFallbackScreenDpi(float dpi) { fallbackDpi_ = dpi; }

    // The canvas scale factor for a screen area of this size in pixels at this density (0: unknown). Never
    // zero or negative, whatever the settings.
    float scaleFor(const glm::vec2& screenSize, float dpi) const;

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution_ = DEFAULT_REFERENCE_RESOLUTION;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = DEFAULT_MATCH;
    float scaleFactor_ = 1.f;
    float fallbackDpi_ = 96.f;
};

}  // namespace engine

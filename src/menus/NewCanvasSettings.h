#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace BrannicTools::Menus {

// The canvas and scaler values a new menu template starts with (MenuManager::NewCanvasSettings): drawn over
// the screen, scaled from the 946 x 2048 reference, matching width and height with a weight of 0.75.
struct NewCanvasSettings {
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    // Where the project keeps its default settings.
    static constexpr const char* DefaultSettingsPath = "data/menus/NewCanvasSettings.json";

    engine::RenderMode RenderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::CanvasScaler::ScaleMode ScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    float ScaleFactor = 1.f;
    glm::vec2 ReferenceResolution{946.f, 2048.f};
    engine::CanvasScaler::ScreenMatchMode ScreenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    float Match = 0.75f;
    Unit PhysicalUnit = Unit::Points;
    float FallbackScreenDPI = 96.f;
    float DefaultSpriteDPI = 96.f;
    float ReferencePixelsPerUnit = 100.f;

    void ApplyTo(engine::Canvas& canvas, engine::CanvasScaler& scaler) const;
};

}  // namespace BrannicTools::Menus

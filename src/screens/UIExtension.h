#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
}

namespace Game::UI {

// Conversions between the game's world, the screen and the game screens' canvases, shared by the screens that
// place effects over things of the world (shards flying from a hit, rewards over the capsule).
class UIExtension {
  public:
    // The world point as seen by `camera`, placed on `canvas`: the result is in the canvas's own world space
    // (screen pixels for an overlay canvas), ready for a Transform of one of its elements.
    static glm::vec3 WorldToUiSpace(const engine::Camera& camera, const engine::Canvas& canvas,
                                    const glm::vec3& worldPosition);
    // The same for a screen point (pixels, origin bottom left).
    static glm::vec3 ViewPortToUiSpace(const engine::Canvas& canvas, const glm::vec2& screenPosition);
    // An overlay canvas takes screen points as they are (with `depth` as z); any other canvas is in the
    // world, reached through the camera manager's main camera. Without that camera the point is returned
    // unchanged.
    static glm::vec3 ScreenToCanvasPos(engine::RenderMode renderMode, const glm::vec2& screenPosition,
                                       float depth);
    static glm::vec3 WorldToScreenPos(engine::RenderMode renderMode, const engine::Camera& camera,
                                      const glm::vec3& worldPosition, float depth);
};

}  // namespace Game::UI

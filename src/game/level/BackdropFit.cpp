/*
 * Scales flat art to fill the main camera's view, orthographic or perspective, and moves it to the
 * camera's x and y while keeping its own depth.
 */
#include "game/level/BackdropFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace Game {

void BackdropFit::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!camera || _artSize.x <= 0.f || _artSize.y <= 0.f) return;
    float height = 2.f * camera->orthographicSize();
    if (!camera->orthographic()) {
        const float distance = std::max(0.01f, transform().position().z - camera->transform().position().z);
        height = 2.f * distance * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
    }
    const float width = height * camera->aspect();
    // The larger ratio covers the view in both directions: a 20 by 10 view with 10 by 10 art gives
    // 2, so the art overhangs vertically instead of leaving gaps at the sides.
    const float scale = std::max(width / _artSize.x, height / _artSize.y);
    transform().setLocalScale(glm::vec3(scale, scale, 1.f));
    // Centred on the camera's line of sight: panning the view never uncovers an edge.
    const glm::vec3 eye = camera->transform().position();
    transform().setPosition({eye.x, eye.y, transform().position().z});
}

}  // namespace Game

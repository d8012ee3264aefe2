/*
 * Gives renderers their default visibility test, a bit shared by culling mask and layer mask, and
 * their default sort point.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Layers.h"
#include "engine/core/Object.h"

namespace engine {

bool Renderer::isVisibleTo(std::uint32_t cullingMask) const {
    return isActiveAndEnabled() && (cullingMask & Layers::maskOf(object().layer())) != 0;
}

glm::vec3 Renderer::sortPosition() const {
    return transform().position();
}

}  // namespace engine

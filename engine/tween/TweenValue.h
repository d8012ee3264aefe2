#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>

namespace engine {

// Any value a tween can animate, so that untyped handles can still set a typed start value.
using TweenValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4, glm::quat>;

}  // namespace engine

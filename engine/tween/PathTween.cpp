/*
 * Adds an oscillating offset to the value read when the tween starts, and writes the sum through
 * the setter. Each step works from that stored start, not from the target's current value, so
 * offsets do not accumulate.
 */
#include "engine/tween/PathTween.h"

#include <cassert>

namespace engine {
namespace {

glm::vec2 offsetBy(glm::vec2 start, glm::vec3 offset) {
    return start + glm::vec2(offset);
}
glm::vec3 offsetBy(glm::vec3 start, glm::vec3 offset) {
    return start + offset;
}
// Multiplying on the right turns about the object's own axes.
glm::quat offsetBy(glm::quat start, glm::vec3 offset) {
    return glm::normalize(start * glm::quat(glm::radians(offset)));
}

}  // namespace

// Oscillations keep their own rhythm, so the timeline is linear unless the caller asks otherwise.
template <class T>
PathTween<T>::PathTween(Getter getter, Setter setter, OffsetPath path, float duration)
    : Tween(duration, Ease::Linear),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      path_(std::move(path)) {
    assert(getter_ && setter_);
}

template <class T>
void PathTween<T>::captureStart() {
    start_ = getter_();
}

template <class T>
void PathTween<T>::applyEased(float eased, int) {
    setter_(offsetBy(start_, path_.evaluate(eased)));
}

// The header declares these instantiations extern, so another value type needs a line in both
// places and an offsetBy overload.
template class PathTween<glm::vec2>;
template class PathTween<glm::vec3>;
template class PathTween<glm::quat>;

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

namespace engine {

class Transform;

// 2D affine maps (3x3, column vectors) between the spaces of UI elements. UI draws flat: a Transform's
// depth and any turn out of the screen plane are dropped, as a canvas drawn over the screen sees them.
class UiSpace {
  public:
    // The Transform's local matrix reduced to the screen plane.
    static glm::mat3 local(const Transform& transform);
    // From the element's own space to the space of `root` (an ancestor, or the element itself: identity).
    static glm::mat3 toAncestor(const Transform& element, const Transform* root);
    static glm::vec2 apply(const glm::mat3& m, const glm::vec2& p) {
        return glm::vec2(m * glm::vec3(p, 1.f));
    }
    // Whether the map can be inverted (an element scaled to 0 or turned edge-on cannot be hit).
    static bool invertible(const glm::mat3& m);
};

}  // namespace engine

/*
 * Flattens transforms to 2D maps and chains them up the hierarchy.
 */
#include "engine/ui/UiSpace.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

glm::mat3 UiSpace::local(const Transform& transform) {
    // Column 3 holds the translation; column 2, the depth axis, is left out.
    const glm::mat4 m = transform.localMatrix();
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.f), glm::vec3(m[1].x, m[1].y, 0.f),
                     glm::vec3(m[3].x, m[3].y, 1.f));
}

glm::mat3 UiSpace::toAncestor(const Transform& element, const Transform* root) {
    glm::mat3 m(1.f);
    // Parents multiply from the left, so the element's own map applies first. A null root walks to
    // the top.
    for (const Transform* t = &element; t && t != root; t = t->parent()) m = local(*t) * m;
    return m;
}

bool UiSpace::invertible(const glm::mat3& m) {
    const float det = m[0].x * m[1].y - m[1].x * m[0].y;
    return std::isfinite(det) && std::abs(det) > 1e-12f;
}

}  // namespace engine

/*
 * Stores a box's size and hands it to the builder when the collider is rebuilt.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/FixtureBuilder2D.h"

namespace engine {

void BoxCollider2D::setSize(const glm::vec2& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size_ == size) return;
    // A negative size is mirrored: (-2, 1) becomes (2, 1).
    size_ = glm::abs(size);
    markShapeDirty();
}

void BoxCollider2D::buildShapes(FixtureBuilder2D& builder) const {
    builder.addBox(offset(), size_);
}

}  // namespace engine

/*
 * Stores a circle's radius and hands it to the builder when the collider is rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/physics/FixtureBuilder2D.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (!std::isfinite(radius) || radius_ == radius) return;
    // Unlike a box's size, a negative radius becomes 0.
    radius_ = radius < 0.f ? 0.f : radius;
    markShapeDirty();
}

void CircleCollider2D::buildShapes(FixtureBuilder2D& builder) const {
    builder.addCircle(offset(), radius_);
}

}  // namespace engine

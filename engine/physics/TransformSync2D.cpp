/*
 * Tells moves made elsewhere apart from the physics layer's own writes by comparing a transform's
 * world position and rotation exactly with a remembered copy. refresh, record and write all update
 * that copy, while read and zAngle leave it alone.
 */
#include "engine/physics/TransformSync2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

// Follows where the rotation sends the x axis: a quarter turn about z gives (0, 1, 0), and
// atan2(1, 0) is about 1.57.
float TransformSync2D::zAngle(const glm::quat& rotation) {
    const glm::vec3 right = rotation * glm::vec3(1.f, 0.f, 0.f);
    return std::atan2(right.y, right.x);
}

TransformSync2D::Pose TransformSync2D::read(const Transform& transform) {
    const glm::vec3 p = transform.position();
    return {glm::vec2(p.x, p.y), zAngle(transform.rotation())};
}

bool TransformSync2D::refresh(const Transform& transform, Pose& pose) {
    const glm::vec3 p = transform.position();
    const glm::quat q = transform.rotation();
    // Until a pose has been remembered, the transform counts as moved, whatever its values.
    if (valid_ && p == position_ && q == rotation_) return false;
    position_ = p;
    rotation_ = q;
    valid_ = true;
    pose = {glm::vec2(p.x, p.y), zAngle(q)};
    return true;
}

void TransformSync2D::record(const Transform& transform) {
    position_ = transform.position();
    rotation_ = transform.rotation();
    valid_ = true;
}

void TransformSync2D::write(Transform& transform, const Pose& pose, float previousAngle) {
    position_ = transform.moveInPlane(pose.position);
    // Going from 0.5 to 0.75 radians applies a turn of 0.25 on top of the present rotation.
    const float turn = pose.angle - previousAngle;
    if (turn != 0.f)
        transform.setRotation(glm::angleAxis(turn, glm::vec3(0.f, 0.f, 1.f)) * transform.rotation());
    // Turning the transform leaves its position where it was.
    rotation_ = transform.rotation();
    valid_ = true;
}

}  // namespace engine

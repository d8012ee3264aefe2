/*
 * Stores each object's place as local values and works out world values by walking the parent
 * links on every call, so nothing is cached. World setters go the other way, converting through
 * the parent's frame and storing local values. The hierarchy methods keep each parent pointer and
 * the matching child list in step. Reparenting uses both halves: it reads the world pose, relinks,
 * then can write the pose back.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <string>

#include "engine/core/Object.h"

namespace engine {

glm::quat Transform::fromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Z first, then X, then Y.
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Quaternion products apply right to left. The matrix terms in toEuler are derived for this
    // exact order, so the two must change together.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    // Inverse of fromEuler (Y * X * Z), answering angles in [0, 360).
    const glm::mat3 m = glm::mat3_cast(q);
    float x, y, z;
    // In the Y * X * Z matrix this element is -sin(x); glm indexes the column first, then the row.
    const float sx = -m[2][1];
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.f, 1.f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 the Y and Z turns share one axis, so z is set to 0 and y carries
        // both: fromEuler({90, 30, 10}) reads back as about (90, 20, 0).
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.f);
        if (deg[i] < 0.f) deg[i] += 360.f;
        // Adding 360 to a tiny negative angle can round to 360 itself, which would break the
        // half-open range, so the top end snaps to 0.
        if (deg[i] >= 359.9999f) deg[i] = 0.f;
    }
    return deg;
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = fromEuler(degrees);
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = localMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

namespace {

// The two halves of placing a point through a parent's frame: position() and setPosition() and
// moveInPlane() all go through these, so a value written reads back the same whichever is used.
glm::vec3 toWorld(const glm::mat4& parentToWorld, const glm::vec3& local) {
    return glm::vec3(parentToWorld * glm::vec4(local, 1.f));
}
glm::vec3 toLocal(const glm::mat4& parentToWorld, const glm::vec3& world) {
    return glm::vec3(glm::inverse(parentToWorld) * glm::vec4(world, 1.f));
}

}  // namespace

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return toWorld(parent_->localToWorldMatrix(), localPosition_);
}

void Transform::setPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? toLocal(parent_->localToWorldMatrix(), world) : world;
}

glm::vec3 Transform::moveInPlane(const glm::vec2& world) {
    if (!parent_) {
        localPosition_ = glm::vec3(world, localPosition_.z);
        return localPosition_;
    }
    const glm::mat4 parentToWorld = parent_->localToWorldMatrix();
    // The depth has to be read before localPosition_ is overwritten. The parent's matrix does not
    // depend on this transform, so one copy serves the read, the write and the read-back.
    const float depth = toWorld(parentToWorld, localPosition_).z;
    localPosition_ = toLocal(parentToWorld, glm::vec3(world, depth));
    return toWorld(parentToWorld, localPosition_);
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::setRotation(const glm::quat& world) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(fromEuler(degrees));
}

// Multiplies scales axis by axis and ignores rotation: a child turned 90 degrees about Z under a
// parent scaled (2, 1, 1) reports (2, 1, 1), though its own y axis is the stretched one.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}
glm::vec3 Transform::transformVector(const glm::vec3& local) const {
    // A w of 0 drops the translation but keeps rotation and scale.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.f));
}

void Transform::rotateZ(float degrees) {
    localRotation_ =
        glm::normalize(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform cannot become a child of itself or of its own descendants.
    if (parent && (parent == this || parent->isChildOf(this))) return;
    // World values and the active state come from the old ancestors, so they are read before the
    // links change.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = object_->activeInHierarchy();
    detachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 stores 0.5. A
        // zero parent axis stores 0 instead of dividing by it.
        localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0.f, ps.y != 0 ? worldScale.y / ps.y : 0.f,
                                ps.z != 0 ? worldScale.z / ps.z : 0.f);
    }
    // Runs last, once links and pose are settled, and also when worldPositionStays is false.
    object_->onParentChanged(wasActive);
}

// Takes the first child that matches at each level and never goes back to try a later sibling of
// the same name. An empty path gives nullptr; "a/" finds the same child as "a".
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->children_)
            if (c->object_->name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places after this transform is taken out: moving a to 2 in [a, b, c] leaves
    // [b, c], then gives [b, c, a]. The clamp lets setAsLastSibling pass the full count.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace engine

/*
 * Reaches the other side's object through its collider, null-checked first.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

Object* Collision2D::object() const {
    Collider2D* other = collider_.get();
    return other ? &other->object() : nullptr;
}

}  // namespace engine

#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

// What one side of a collision is told. Seen from the listener: `collider` and `rigidbody`
// are the other side, `otherCollider` and `otherRigidbody` its own. Pointers read as null
// once their component has been destroyed (an exit can outlive the other collider).
class Collision2D {
  public:
    Collider2D* collider() const { return collider_.get(); }
    Collider2D* otherCollider() const { return otherCollider_.get(); }
    Rigidbody2D* rigidbody() const { return rigidbody_.get(); }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_.get(); }
    // The other collider's object, or null.
    Object* object() const;

    // The other body's velocity minus this one's. For an enter it is taken as the contact
    // began, before the solver separated the bodies, so it measures the impact.
    glm::vec2 relativeVelocity() const { return relativeVelocity_; }
    // World contact points; none for an exit.
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint2D& getContact(int index) const {
        return contacts_.at(static_cast<std::size_t>(index));
    }

  private:
    friend class ContactTracker2D;
    Ref<Collider2D> collider_;
    Ref<Collider2D> otherCollider_;
    Ref<Rigidbody2D> rigidbody_;
    Ref<Rigidbody2D> otherRigidbody_;
    glm::vec2 relativeVelocity_{0.f};
    std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine

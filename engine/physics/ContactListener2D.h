#pragma once

namespace engine {

class Collider2D;
class Collision2D;

// Contact hooks for components. A component that also derives from this class hears about the
// contacts of the colliders on its object, and of every collider attached to the rigidbody on
// its object. Calls come after the physics step, never inside it, so a handler may destroy
// objects, move bodies or change shapes. As in the engines the game's content was written for,
// disabled components on active objects are told too, so that a script can be switched on by
// a contact.
class ContactListener2D {
  public:
    virtual ~ContactListener2D() = default;

    // Stay calls come once per step for every touching pair, which adds up with many resting
    // bodies, so they are only made to listeners that ask for them here.
    virtual bool wantsStay2D() const { return false; }

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // `other` is the trigger or the collider that entered it; null on an exit when it was destroyed.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine

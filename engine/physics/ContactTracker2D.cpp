/*
 * Turns raw physics-engine contacts into enter, stay and exit calls for each pair of colliders.
 * BeginContact and EndContact only edit the pair table, whose key puts the smaller collider id
 * first, so both fixture orders find one entry. After a step, deliver compares each pair with what
 * was last told about it, queues events that hold their own data, and only then calls listeners.
 * Stored normals and velocities run from the smaller id to the larger and are turned round for the
 * side that needs it. ShouldCollide and the two touching queries read the same world and table
 * without changing them.
 */
#include "engine/physics/ContactTracker2D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Fixtures carry a collider id, not a pointer, so one whose collider has left the world resolves
// to null in colliderById. The cast is needed because GetUserData is not a const method.
std::uint64_t idOf(const b2Fixture* fixture) {
    return static_cast<std::uint64_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Listeners on inactive or dying objects hear nothing; checked again before each call, since an
// earlier listener may have changed that.
bool stillListening(const Ref<Component>& listener) {
    Component* component = listener.get();
    return component && !component->isDestroyed() && !component->object().isDestroyed() &&
           component->object().activeInHierarchy();
}

}  // namespace

// Appends to `out` without clearing it; a null collider, as when one side has been destroyed, adds
// nothing.
void ContactTracker2D::gatherListeners(const Collider2D* collider, bool stay, std::vector<Listener>& out) {
    if (!collider) return;
    for (const auto& [component, hooks] : collider->listeners()) {
        if (stay && !hooks->wantsStay2D()) continue;
        if (stillListening(component)) out.push_back({component, hooks});
    }
}

// Reading one row of the layer matrix is enough, because setLayerCollision writes both directions.
// A fixture whose id no longer resolves collides with nothing.
bool ContactTracker2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = world_.colliderById(idOf(fixtureA));
    const Collider2D* b = world_.colliderById(idOf(fixtureB));
    if (!a || !b) return false;
    return (world_.layerCollisionMask(a->layer_) & Layers::maskOf(b->layer_)) != 0;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    const std::uint64_t idA = idOf(contact->GetFixtureA());
    const std::uint64_t idB = idOf(contact->GetFixtureB());
    Collider2D* a = world_.colliderById(idA);
    Collider2D* b = world_.colliderById(idB);
    if (!a || !b) return;
    // With ids 7 and 3 the key is {3, 7} and pair.a is collider 3, whichever fixture the physics
    // engine lists first.
    const bool swapped = idB < idA;
    Pair& pair = pairs_[swapped ? Key{idB, idA} : Key{idA, idB}];
    pair.a = swapped ? b : a;
    pair.b = swapped ? a : b;
    // The kind of pair is read only when its first contact arrives; further contacts of a touching
    // pair leave it alone.
    if (pair.touching.empty())
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.touching.push_back(contact);
    // Only the first begin since the last delivery takes the snapshot. In the usual case the
    // physics engine reports it before solving, so the velocities are those from before the impact
    // was resolved.
    if (!pair.began) {
        pair.began = true;
        pair.enter = {};
        if (!pair.trigger) capture(pair.touching, pair.enter, true);
    }
}

// Emptying the list does not remove the pair: the entry must stay until deliver has seen it, or
// the exit would be lost.
void ContactTracker2D::EndContact(b2Contact* contact) {
    // Only the ids: the colliders may already be on their way out.
    const std::uint64_t idA = idOf(contact->GetFixtureA());
    const std::uint64_t idB = idOf(contact->GetFixtureB());
    auto it = pairs_.find(idB < idA ? Key{idB, idA} : Key{idA, idB});
    if (it == pairs_.end()) return;
    std::erase(it->second.touching, contact);
}

void ContactTracker2D::capture(const std::vector<b2Contact*>& contacts, Snapshot& out, bool velocity) {
    if (contacts.empty()) return;
    // Normals are kept from the pair's first collider (the smaller id) to its second.
    const b2Contact* first = contacts.front();
    for (const b2Contact* contact : contacts) {
        const int count = contact->GetManifold()->pointCount;
        // A contact without manifold points has no usable normal, so it adds nothing.
        if (count == 0) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The physics engine's normal points from fixture A to fixture B. If B has the smaller id,
        // it is negated to keep the stored direction from smaller to larger.
        const bool flip = idOf(contact->GetFixtureB()) < idOf(contact->GetFixtureA());
        const glm::vec2 normal = glm::vec2(manifold.normal.x, manifold.normal.y) * (flip ? -1.f : 1.f);
        for (int i = 0; i < count; ++i)
            out.points.push_back(
                {glm::vec2(manifold.points[i].x, manifold.points[i].y), normal, manifold.separations[i]});
    }
    // One contact stands for the pair here. Only linear velocity counts, so spin adds nothing:
    // with the smaller id at rest and the larger falling at 5, the result is (0, -5).
    if (velocity) {
        const bool flip = idOf(first->GetFixtureB()) < idOf(first->GetFixtureA());
        const b2Vec2 va = first->GetFixtureA()->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = first->GetFixtureB()->GetBody()->GetLinearVelocity();
        const glm::vec2 relative(vb.x - va.x, vb.y - va.y);
        out.relativeVelocity = flip ? -relative : relative;
    }
}

// Works in two passes, settling the table first and calling out second. No listener runs while
// pairs_ is being walked, so contacts that begin or end during a call cannot upset the iteration.
void ContactTracker2D::deliver() {
    struct Pending {
        Phase phase;
        bool trigger;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Snapshot data;
        std::vector<Listener> listenersA;
        std::vector<Listener> listenersB;
    };
    std::vector<Pending> events;
    std::vector<Listener> listenersA, listenersB;
    // First settle every pair and take what the events need, while the contacts are all valid:
    // the listeners called below may destroy shapes, which ends contacts. Most pairs touch on
    // with nobody listening for stays, so an event is only made once it has listeners.
    auto queue = [&](Phase phase, bool trigger, const Pair& pair, const std::vector<b2Contact*>* current,
                     const Snapshot* taken) {
        // The previous event may have moved these vectors out; clearing puts them back into a
        // known empty state before reuse.
        listenersA.clear();
        listenersB.clear();
        gatherListeners(pair.a.get(), phase == Phase::Stay, listenersA);
        gatherListeners(pair.b.get(), phase == Phase::Stay, listenersB);
        if (listenersA.empty() && listenersB.empty()) return;
        Pending event{phase, trigger, pair.a, pair.b, {}, std::move(listenersA), std::move(listenersB)};
        // An enter uses the snapshot taken when contact began, a stay reads the live contacts, and
        // an exit is given neither, so it has no points and a zero velocity.
        if (taken) event.data = *taken;
        if (current && !trigger) capture(*current, event.data, true);
        events.push_back(std::move(event));
    };
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        const bool touching = !pair.touching.empty();
        if (!pair.deliveredTouching) {
            // A pair that began and ended between two deliveries gets both calls, enter then exit,
            // so a brief touch is not missed.
            if (touching || pair.began) queue(Phase::Enter, pair.trigger, pair, nullptr, &pair.enter);
            if (!touching && pair.began) queue(Phase::Exit, pair.trigger, pair, nullptr, nullptr);
        } else if (touching) {
            // The colliders still touch but the pair changed between trigger and collision. The
            // exit goes out as the old kind, so each listener sees its enter closed by the
            // matching exit.
            if (pair.trigger != pair.deliveredTrigger) {
                queue(Phase::Exit, pair.deliveredTrigger, pair, nullptr, nullptr);
                queue(Phase::Enter, pair.trigger, pair, nullptr, &pair.enter);
            } else {
                // A pair whose contacts ended and began again since the last delivery also lands
                // here, so it reads as a stay and not as a new enter.
                queue(Phase::Stay, pair.trigger, pair, &pair.touching, nullptr);
            }
        } else {
            queue(Phase::Exit, pair.deliveredTrigger, pair, nullptr, nullptr);
        }
        // What was told now becomes the baseline for the next delivery; pairs that no longer touch
        // are dropped from the table.
        pair.deliveredTouching = touching;
        pair.deliveredTrigger = pair.trigger;
        pair.began = false;
        it = touching ? std::next(it) : pairs_.erase(it);
    }

    // A listener may even take the world away (unloading its scene): stop calling then.
    const Lifetime worldLife = world_.lifetime();
    for (const Pending& event : events) {
        if (worldLife.expired()) return;
        for (int side = 0; side < 2; ++side) {
            const std::vector<Listener>& listeners = side == 0 ? event.listenersA : event.listenersB;
            if (listeners.empty()) continue;
            // Read afresh for each event, since an earlier listener may have destroyed either
            // collider.
            Collider2D* self = (side == 0 ? event.a : event.b).get();
            Collider2D* other = (side == 0 ? event.b : event.a).get();
            if (event.trigger) {
                for (const Listener& listener : listeners) {
                    if (worldLife.expired()) return;
                    if (!stillListening(listener.component)) continue;
                    if (event.phase == Phase::Enter)
                        listener.hooks->OnTriggerEnter2D(other);
                    else if (event.phase == Phase::Stay)
                        listener.hooks->OnTriggerStay2D(other);
                    else
                        listener.hooks->OnTriggerExit2D(other);
                }
                continue;
            }
            Collision2D collision;
            collision.collider_ = other;
            collision.otherCollider_ = self;
            collision.rigidbody_ = other ? other->attachedRigidbody() : nullptr;
            collision.otherRigidbody_ = self ? self->attachedRigidbody() : nullptr;
            // Each side hears a normal pointing towards itself and the other's velocity minus its
            // own. If a rests and b moves at (0, -5), a is told (0, -5) and b is told (0, 5).
            const float sign = side == 0 ? -1.f : 1.f;  // stored normals point from a to b
            collision.relativeVelocity_ = event.data.relativeVelocity * (side == 0 ? 1.f : -1.f);
            // A copy for this side, so turning its normals leaves the event's data intact for the
            // other side.
            collision.contacts_ = event.data.points;
            for (ContactPoint2D& point : collision.contacts_) point.normal *= sign;
            for (const Listener& listener : listeners) {
                if (worldLife.expired()) return;
                if (!stillListening(listener.component)) continue;
                if (event.phase == Phase::Enter)
                    listener.hooks->OnCollisionEnter2D(collision);
                else if (event.phase == Phase::Stay)
                    listener.hooks->OnCollisionStay2D(collision);
                else
                    listener.hooks->OnCollisionExit2D(collision);
            }
        }
    }
}

// Answers from the contacts recorded now, not from what listeners were last told; the ids may come
// in either order.
bool ContactTracker2D::isTouching(std::uint64_t a, std::uint64_t b) const {
    auto it = pairs_.find(b < a ? Key{b, a} : Key{a, b});
    return it != pairs_.end() && !it->second.touching.empty();
}

// Walks the whole pair table, so the cost grows with all touching pairs in the world. Trigger
// pairs count too.
bool ContactTracker2D::isTouchingLayers(std::uint64_t id, std::uint32_t layerMask) const {
    for (const auto& [key, pair] : pairs_) {
        if (pair.touching.empty() || (key.a != id && key.b != id)) continue;
        const Collider2D* other = (key.a == id ? pair.b : pair.a).get();
        if (other && (layerMask & Layers::maskOf(other->object().layer()))) return true;
    }
    return false;
}

}  // namespace engine

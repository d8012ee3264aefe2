#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Collision2D;
class Component;
class ContactListener2D;
class PhysicsWorld2D;

// Listens to the physics engine's contacts, per pair of colliders (a circle touching two edges
// of a chain loop is one contact for the game), and turns what changed since the last delivery
// into enter, stay and exit calls. The physics engine reports contacts while it is locked, and
// also when bodies or shapes are destroyed between steps; both are only recorded here and
// delivered after the next step, when listeners may change the world freely. It is also the
// world's contact filter: the physics engine's own filter has 16 category bits, the engine 32
// layers, so pairs are checked against the world's layer matrix here.
class ContactTracker2D final : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactTracker2D(PhysicsWorld2D& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Calls the listeners for every pair that began, stayed or ended since the last call.
    void deliver();

    bool isTouching(std::uint64_t a, std::uint64_t b) const;
    // Whether the collider touches anything whose layer is in the mask.
    bool isTouchingLayers(std::uint64_t id, std::uint32_t layerMask) const;

  private:
    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        bool operator<(const Key& other) const { return a != other.a ? a < other.a : b < other.b; }
    };
    struct Snapshot {
        std::vector<ContactPoint2D> points;  // normals point from collider a to collider b
        glm::vec2 relativeVelocity{0.f};     // b's velocity minus a's
    };
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::vector<b2Contact*> touching;
        bool trigger = false;
        bool began = false;  // began since the last delivery
        bool deliveredTouching = false;
        bool deliveredTrigger = false;
        Snapshot enter;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Listener {
        Ref<Component> component;
        ContactListener2D* hooks;
    };

    // The listeners of one side; for a stay, only those that ask for stays.
    static void gatherListeners(const Collider2D* collider, bool stay, std::vector<Listener>& out);

    static void capture(const std::vector<b2Contact*>& contacts, Snapshot& out, bool velocity);

    PhysicsWorld2D& world_;
    std::map<Key, Pair> pairs_;
};

}  // namespace engine

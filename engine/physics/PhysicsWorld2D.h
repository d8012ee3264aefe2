#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker2D;
class Engine;
class Object;
class Rigidbody2D;

// A 2D physics world: the bodies and colliders of the scenes it simulates, gravity, the layer
// collision matrix and the queries. Nothing steps a world by itself: the game calls simulate()
// with its fixed step, and steps extra worlds (a private prediction world, say) by hand.
// A step first brings the world in line with the objects (new, changed and moved colliders,
// bodies moved by code or by a turning parent), advances it, writes the moving bodies' poses
// back to their transforms and then delivers the contacts buffered during the step, when the
// world may be changed again. Get worlds through Physics2D.
class PhysicsWorld2D : public SceneAttachment {
  public:
    static constexpr std::uint32_t ALL_LAYERS = 0xffffffffu;
    static constexpr float DEFAULT_GRAVITY_Y = -9.81f;

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    glm::vec2 gravity() const { return gravity_; }
    void setGravity(const glm::vec2& gravity);
    int velocityIterations() const { return velocityIterations_; }
    void setVelocityIterations(int iterations);
    int positionIterations() const { return positionIterations_; }
    void setPositionIterations(int iterations);

    // The collision matrix: whether objects on two layers collide (all pairs do at first).
    void setLayerCollision(int layerA, int layerB, bool collide);
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        setLayerCollision(layerA, layerB, !ignore);
    }
    bool getLayerCollision(int layerA, int layerB) const;
    std::uint32_t layerCollisionMask(int layer) const;
    // Takes gravity, iterations and the collision matrix of another world.
    void copySettingsFrom(const PhysicsWorld2D& other);

    // Brings the world in line with the objects now, as a step or a query does first: new colliders get
    // their shapes, moved objects their poses.
    void syncWithScene() { prepare(); }
    // Advances the world by `deltaTime` seconds, then delivers the contacts. Returns false
    // (doing nothing) for a step that is not a positive finite time.
    [[nodiscard]] bool simulate(float deltaTime);

    // Colliders overlapping the circle (triggers included), each once, on layers in `layerMask`.
    // A polygon collider counts as solid: a circle inside its outline overlaps it.
    std::vector<Collider2D*> overlapCircle(const glm::vec2& point, float radius,
                                           std::uint32_t layerMask = ALL_LAYERS);
    // The nearest collider hit along the ray (triggers included), if any.
    std::optional<RaycastHit2D> raycast(const glm::vec2& origin, const glm::vec2& direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        std::uint32_t layerMask = ALL_LAYERS);

    std::int64_t stepCount() const { return stepCount_; }
    // Bodies in the physics engine: rigidbodies and static colliders' own bodies.
    int bodyCount() const;
    int rigidbodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    Lifetime lifetime() const { return life_.lifetime(); }
    Engine* engine() const { return engine_; }
    // The physics engine's own world, read only: for tools that measure it or copy it into a world of
    // their own (the benchmarks compare our step with the physics engine stepping the same scene).
    const b2World& engineWorld() const { return *world_; }
    // The collider a fixture's id names, or null once that collider is gone: ids carry the generation of
    // their slot, so a reused slot never answers for its previous collider.
    Collider2D* colliderById(std::uint64_t id) const;

  private:
    friend class Physics2D;
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class ContactTracker2D;

    b2World& box2d() { return *world_; }
    void bind(Engine& engine) { engine_ = &engine; }

    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    ContactTracker2D& contacts() { return *contacts_; }

    // Brings the world in line with the objects: members that changed scene, colliders that
    // are new, changed, moved within their body or re-parented, and mass properties.
    void prepare();
    // Moves members whose object went to a scene of another world; `everyone` also rechecks
    // members whose scene stayed (the scene was just given a world of its own).
    void adoptStrays(bool everyone = false);
    void refreshColliders();
    void syncMovedBodies();
    Rigidbody2D* nearestBody(const Object& object) const;
    // Wakes the bodies near one that was moved by hand: a sleeping body is not woken by what
    // moves into it.
    void wakeAround(b2Body& body);
    bool anyBodyAsleep() const;

    struct ColliderSlot {
        Collider2D* collider = nullptr;
        std::uint32_t generation = 1;
    };

    Engine* engine_ = nullptr;
    LifeToken life_;
    glm::vec2 gravity_{0.f, DEFAULT_GRAVITY_Y};
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    std::array<std::uint32_t, Layers::COUNT> collisionMasks_;
    std::int64_t stepCount_ = 0;
    bool stepping_ = false;

    std::vector<Rigidbody2D*> bodies_;
    std::unordered_map<const Object*, Rigidbody2D*> bodyByObject_;
    std::vector<Collider2D*> colliders_;
    std::vector<ColliderSlot> slots_;
    std::vector<std::uint32_t> freeSlots_;

    // The tracker is the physics engine's contact listener: it must outlive the world.
    std::unique_ptr<ContactTracker2D> contacts_;
    std::unique_ptr<b2World> world_;
};

}  // namespace engine

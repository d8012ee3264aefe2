#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/MassData2D.h"
#include "engine/physics/TransformSync2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class ContactListener2D;
class FixtureBuilder2D;
class PhysicsWorld2D;
class Rigidbody2D;
class Scene;

// A 2D shape in the physics world of its object's scene. It rides on the nearest enabled
// Rigidbody2D on its object or a parent; without one it is static and gets a body of its own
// that follows its transform. The transform's scale applies to the shape. Its physics layer is
// its object's layer. While disabled (or on an inactive object) it has no physics shapes at
// all; changes to its settings take effect before the next step or query.
class Collider2D : public Component {
  public:
    Collider2D() = default;
    // A copy keeps the settings, not the physics state.
    Collider2D(const Collider2D& other) : Component(other), settings_(other.settings_) {}
    ~Collider2D() override;

    // This collider's id in its world (slot and generation; 0 until the world has taken it in). Contacts and
    // queries name colliders by it, and a stale one reads as null (PhysicsWorld2D::colliderById).
    std::uint64_t id() const { return id_; }

    // A trigger reports overlaps (OnTrigger*) and does not push anything.
    bool isTrigger() const { return settings_.isTrigger; }
    void setIsTrigger(bool trigger);
    // Shifts the shape in the object's own space (before scale).
    glm::vec2 offset() const { return settings_.offset; }
    void setOffset(const glm::vec2& offset);
    float friction() const { return settings_.friction; }
    void setFriction(float friction);
    // Restitution: 0 stops dead, 1 bounces back at full speed.
    float bounciness() const { return settings_.bounciness; }
    void setBounciness(float bounciness);
    // Mass per unit area, used by a rigidbody that derives its mass from its colliders.
    float density() const { return settings_.density; }
    void setDensity(float density);

    // The rigidbody this collider rides on, or null when it is static.
    Rigidbody2D* attachedRigidbody() const;
    // The world this collider is in while enabled, or null.
    PhysicsWorld2D* world() const;
    bool isTouching(const Collider2D& other) const;
    bool isTouchingLayers(std::uint32_t layerMask = 0xffffffffu) const;
    // Physics shapes built for it: 0 for a shape left with nothing usable (say, a degenerate path).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Adds the shapes, given in the object's own space; the builder maps them into the body's.
    virtual void buildShapes(FixtureBuilder2D& builder) const = 0;
    // The shape changed: rebuild it before the next step or query.
    void markShapeDirty();

  private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;
    friend class ContactTracker2D;

    struct Settings {
        bool isTrigger = false;
        glm::vec2 offset{0.f};
        float friction = 0.4f;
        float bounciness = 0.f;
        float density = 1.f;
    };

    // The contact listeners on this collider's object and on its rigidbody's, kept between steps:
    // looking them up for every contact of every step was most of the cost of delivering them.
    // The cache holds the lifetimes of every component it looked at, so that any component
    // destroyed, added or moved to another rigidbody shows.
    struct ListenerCache {
        const Object* objects[2] = {nullptr, nullptr};
        std::size_t counts[2] = {0, 0};
        std::vector<Lifetime> lives;
        std::vector<std::pair<Ref<Component>, ContactListener2D*>> listeners;
    };
    const std::vector<std::pair<Ref<Component>, ContactListener2D*>>& listeners() const;

    bool inWorld() const { return world_ && !worldLife_.expired(); }
    void leaveWorld();
    // Physics-world side, run by the world.
    void rebuild(Rigidbody2D* body, const Affine2D& frame, int layer);
    void releaseFixtures();
    void followTransform();
    void refilter();

    Settings settings_;

    PhysicsWorld2D* world_ = nullptr;
    Lifetime worldLife_;
    Scene* scene_ = nullptr;
    Lifetime sceneLife_;
    std::uint64_t id_ = 0;
    std::size_t worldIndex_ = 0;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    MassData2D mass_;
    Affine2D frame_;
    int layer_ = 0;
    bool dirty_ = true;
    bool built_ = false;
    TransformSync2D ownSync_;
    mutable ListenerCache listenerCache_;
};

}  // namespace engine

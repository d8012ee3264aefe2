#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/TransformSync2D.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;
class Scene;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous makes a fast body a bullet: it cannot tunnel through thin shapes between steps.
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// A body in the 2D physics world of its object's scene, carrying the colliders on its object
// and on children without a rigidbody of their own. Positions are world x/y, angles in degrees
// about the z axis (as transforms are authored), angular velocity in degrees per second.
// Before every step a body whose transform was moved by code or by a parent is put where the
// transform is; after it, a moving body writes its pose back to the transform.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
  public:
    Rigidbody2D() = default;
    // A copy keeps the settings, not the motion or the physics state.
    Rigidbody2D(const Rigidbody2D& other) : Cloneable(other), settings_(other.settings_) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return settings_.bodyType; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings_.bodyType == RigidbodyType2D::Kinematic; }

    // Mass in kilograms: the set mass (1 by default), or with auto mass the colliders' area
    // times their density.
    float mass() const;
    void setMass(float mass);
    bool useAutoMass() const { return settings_.useAutoMass; }
    void setUseAutoMass(bool autoMass);
    // Rotational inertia about the centre of mass. Setting it overrides the value derived from
    // the shapes; 0 keeps contacts from turning the body.
    float inertia() const;
    void setInertia(float inertia);
    // Centre of mass in the body's space, and in the world.
    glm::vec2 centerOfMass() const;
    glm::vec2 worldCenterOfMass() const;

    float linearDrag() const { return settings_.linearDrag; }
    void setLinearDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void setAngularDrag(float drag);
    float gravityScale() const { return settings_.gravityScale; }
    void setGravityScale(float scale);
    CollisionDetectionMode2D collisionDetectionMode() const { return settings_.detection; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);
    // A body that is not simulated takes no part in the world (no motion, no contacts).
    bool simulated() const { return settings_.simulated; }
    void setSimulated(bool simulated);
    bool freezeRotation() const { return settings_.freezeRotation; }
    void setFreezeRotation(bool freeze);
    RigidbodySleepMode2D sleepMode() const { return settings_.sleepMode; }
    void setSleepMode(RigidbodySleepMode2D mode);

    glm::vec2 velocity() const;
    void setVelocity(const glm::vec2& velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    glm::vec2 getPointVelocity(const glm::vec2& worldPoint) const;

    // The body's pose. Setting it moves the body at once (and its transform with it).
    glm::vec2 position() const;
    void setPosition(const glm::vec2& position);
    float rotation() const;
    void setRotation(float degrees);
    // Moves the body to the pose over the next step: a kinematic body gets the velocity that
    // carries it there (so it pushes what it meets), other bodies are placed there.
    void movePosition(const glm::vec2& position);
    void moveRotation(float degrees);

    void addForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void addRelativeForce(const glm::vec2& localForce, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool isAwake() const;
    bool isSleeping() const { return !isAwake(); }
    void sleep();
    void wakeUp();

    bool isTouching(const Collider2D& collider) const;
    bool isTouchingLayers(std::uint32_t layerMask = 0xffffffffu) const;
    int attachedColliderCount() const { return static_cast<int>(colliders_.size()); }
    PhysicsWorld2D* world() const;

    // Disabling the component keeps the body but takes it out of the simulation, with every
    // collider riding it (they do not fall back to being static).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld2D;
    friend class Collider2D;

    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 1.f;
        bool useAutoMass = false;
        float inertia = -1.f;  // negative: derived from the shapes
        float linearDrag = 0.f;
        float angularDrag = 0.05f;
        float gravityScale = 1.f;
        CollisionDetectionMode2D detection = CollisionDetectionMode2D::Discrete;
        bool simulated = true;
        bool freezeRotation = false;
        RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;
    };

    bool inWorld() const { return world_ && !worldLife_.expired() && body_; }
    void leaveWorld();
    // Physics-world side, run by the world.
    void createBody();
    void destroyBody();
    void applyMassData();
    void followTransform();
    void beforeStep(float dt);
    void afterStep();

    Settings settings_;
    // Motion kept while there is no body (before the first activation, across a move between worlds).
    glm::vec2 velocity_{0.f};
    float angularVelocity_ = 0.f;  // radians per second

    PhysicsWorld2D* world_ = nullptr;
    Lifetime worldLife_;
    Scene* scene_ = nullptr;
    Lifetime sceneLife_;
    std::size_t worldIndex_ = 0;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    bool massDirty_ = true;
    TransformSync2D sync_;
    TransformSync2D::Pose preStep_;
    std::optional<glm::vec2> movePosition_;
    std::optional<float> moveAngle_;
    bool restoreVelocity_ = false;
    glm::vec2 savedVelocity_{0.f};
    float savedAngularVelocity_ = 0.f;
};

}  // namespace engine

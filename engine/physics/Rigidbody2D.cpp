/*
 * Ties a rigidbody component to a Box2D body that exists only while the component belongs to a
 * world. Settings and velocities are kept in the component as well, so they can be set before a
 * body exists and createBody can start from them. Around each step, beforeStep carries out queued
 * moves and records the pose, and afterStep restores borrowed velocities and writes the new pose
 * to the transform; they share preStep_ and the saved velocities, so they must run as a pair. In
 * the other direction, followTransform takes transform changes into the body. Angles are radians
 * inside and degrees in the public rotation and angular velocity calls.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

bool finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
b2Vec2 toB2(const glm::vec2& v) {
    return {v.x, v.y};
}
glm::vec2 toGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The angle nearest `reference` that points the same way as `angle`: bodies keep a continuous
// angle while transforms answer one in (-pi, pi].
float unwrapNear(float angle, float reference) {
    // With angle -3.1 and reference 3.1 the difference -6.2 wraps to about 0.083, giving 3.183: a
    // small turn onwards instead of almost a full turn back.
    return reference + std::remainder(angle - reference, 2.f * std::numbers::pi_v<float>);
}

// Floor for setMass. A stored mass of zero would fall into the fallback of applyMassData and act
// as a mass of 1.
constexpr float MIN_MASS = 0.0001f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    leaveWorld();
}

void Rigidbody2D::OnEnable() {
    // Still in a world means that only the component had been switched off, so the kept body is
    // switched on again, unless simulated is off.
    if (inWorld()) {
        body_->SetEnabled(settings_.simulated);
        return;
    }
    Physics2D::worldOf(object()).addBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Only the component was switched off: keep the body (so its colliders keep riding it) but
    // out of the simulation. Deactivation and destruction remove it.
    if (!enabled() && object().activeInHierarchy() && !object().isDestroyed()) {
        if (body_) body_->SetEnabled(false);
        return;
    }
    leaveWorld();
}

void Rigidbody2D::OnDestroy() {
    leaveWorld();
}

// Can run several times, from OnDisable, OnDestroy and the destructor: after the first call world_
// is null and nothing is left to remove. If the world died first, its bodies went with it, so the
// pointers are just dropped without touching it.
void Rigidbody2D::leaveWorld() {
    if (world_ && !worldLife_.expired()) world_->removeBody(*this);
    world_ = nullptr;
    body_ = nullptr;
}

PhysicsWorld2D* Rigidbody2D::world() const {
    return inWorld() ? world_ : nullptr;
}

// Needs world_ to be set already. Everything the component remembers goes into the definition, so
// a body made again after a trip out of the world continues with the same settings and motion.
void Rigidbody2D::createBody() {
    b2BodyDef def;
    def.type = toB2(settings_.bodyType);
    const TransformSync2D::Pose pose = TransformSync2D::read(transform());
    // A pose that is not finite is left out, and the body starts at the origin with angle zero.
    if (finite(pose.position) && std::isfinite(pose.angle)) {
        def.position = toB2(pose.position);
        def.angle = pose.angle;
    }
    def.linearVelocity = toB2(velocity_);
    def.angularVelocity = angularVelocity_;
    def.linearDamping = settings_.linearDrag;
    def.angularDamping = settings_.angularDrag;
    def.gravityScale = settings_.gravityScale;
    def.bullet = settings_.detection == CollisionDetectionMode2D::Continuous;
    def.fixedRotation = settings_.freezeRotation;
    def.allowSleep = settings_.sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = settings_.sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.enabled = settings_.simulated && enabled();
    body_ = world_->box2d().CreateBody(&def);
    // Records the pose the body was made from, as the starting point for followTransform.
    sync_.record(transform());
    // A new dynamic body has no mass (it would ignore impulses) until its shapes are counted.
    applyMassData();
}

void Rigidbody2D::destroyBody() {
    if (!body_) return;
    // The motion survives a trip out of the world (deactivation, a move to another world).
    velocity_ = toGlm(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    world_->box2d().DestroyBody(body_);
    body_ = nullptr;
}

// Computes mass, center and inertia from the attached colliders and the settings, replacing what
// Box2D derived from the fixtures. Bodies that are not dynamic are skipped although the dirty flag
// is cleared; setBodyType calls this again when one turns dynamic.
void Rigidbody2D::applyMassData() {
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    MassData2D total;
    for (const Collider2D* collider : colliders_) total.add(collider->mass_);
    double mass = settings_.useAutoMass ? total.mass : settings_.mass;
    // Written as a negated test so that NaN is caught as well as zero. A dynamic body whose
    // colliders add no mass gets 1 under auto mass.
    if (!(mass > 0.0)) mass = 1.0;
    // The shapes' inertia is scaled to the mass in use: shapes of mass 2 with inertia 4 on a body
    // set to mass 6 give 4 * (6 / 2) = 12. Without shape mass there is nothing to scale, and the
    // inertia is zero.
    double inertia = total.mass > 0.0 ? total.inertiaAtCenter() * (mass / total.mass) : 0.0;
    // A negative setting means that the inertia comes from the shapes; zero or more replaces it.
    if (settings_.inertia >= 0.f) inertia = settings_.inertia;

    b2MassData data;
    data.mass = static_cast<float>(mass);
    const glm::dvec2 center = total.center();
    data.center.Set(static_cast<float>(center.x), static_cast<float>(center.y));
    // The physics engine takes the inertia about the body origin, takes mass * |center|^2 back
    // off in single precision and asserts that something positive is left. A small shape far
    // from the origin can round to nothing there, so hand it a value that survives, or none.
    const float shift = data.mass * b2Dot(data.center, data.center);
    float atOrigin = 0.f;
    if (inertia > 0.0) {
        // Mass 2 with its center 3 from the origin and inertia 0.5 gives shift 18 and 18.5 at the
        // origin. With mass 1 at distance 10000, shift is 1e8 and adding 0.5 is lost to rounding,
        // so the line below adds about 1000 instead.
        atOrigin = static_cast<float>(inertia) + shift;
        if (!(atOrigin - shift > 0.f))
            atOrigin = shift + std::max(static_cast<float>(inertia), shift * 1e-5f);
        // If the sum still does not survive the subtraction, or overflowed, zero is passed: Box2D
        // then gives the body no rotational inertia, and torques do not turn it.
        if (!(atOrigin - shift > 0.f) || !std::isfinite(atOrigin)) atOrigin = 0.f;
    }
    data.I = atOrigin;
    body_->SetMassData(&data);
}

// Must run before the world advances, with a positive dt, since the kinematic branch divides by
// it.
void Rigidbody2D::beforeStep(float dt) {
    if (!body_) return;
    if (movePosition_ || moveAngle_) {
        // A move may have set only position or only angle; the other one keeps the body's current
        // value.
        const glm::vec2 position = movePosition_.value_or(toGlm(body_->GetPosition()));
        const float angle = moveAngle_ ? unwrapNear(*moveAngle_, body_->GetAngle()) : body_->GetAngle();
        movePosition_.reset();
        moveAngle_.reset();
        if (body_->GetType() == b2_kinematicBody) {
            // A kinematic body is driven to its target by velocity, so that it pushes what it
            // meets instead of jumping into it. Going from 5 to 5.1 in a step of 0.02 s takes 5
            // units per second. Its own velocity is saved here and given back in afterStep, or it
            // would keep moving after the step.
            savedVelocity_ = toGlm(body_->GetLinearVelocity());
            savedAngularVelocity_ = body_->GetAngularVelocity();
            restoreVelocity_ = true;
            body_->SetLinearVelocity(toB2((position - toGlm(body_->GetPosition())) / dt));
            body_->SetAngularVelocity((angle - body_->GetAngle()) / dt);
            body_->SetAwake(true);
        } else {
            // Has to be read before SetTransform replaces the angle.
            const float previous = body_->GetAngle();
            body_->SetTransform(toB2(position), angle);
            body_->SetAwake(true);
            sync_.write(transform(), {position, angle}, previous);
        }
    }
    // Taken after the queued moves, so a body that afterStep has to put back returns to where its
    // move placed it, not to the place before.
    preStep_ = {toGlm(body_->GetPosition()), body_->GetAngle()};
}

void Rigidbody2D::afterStep() {
    if (!body_) return;
    // Comes before the early returns below, so the borrowed velocity is given back whatever the
    // step did.
    if (restoreVelocity_) {
        restoreVelocity_ = false;
        body_->SetLinearVelocity(toB2(savedVelocity_));
        body_->SetAngularVelocity(savedAngularVelocity_);
    }
    if (body_->GetType() == b2_staticBody) return;
    const glm::vec2 position = toGlm(body_->GetPosition());
    const float angle = body_->GetAngle();
    if (!finite(position) || !std::isfinite(angle) || !finite(toGlm(body_->GetLinearVelocity()))) {
        // Forces beyond what single precision holds: put the body back rather than poison the world.
        Log::warning("Rigidbody2D on '" + object().name() +
                     "' left the representable range; put back at rest");
        body_->SetTransform(toB2(preStep_.position), preStep_.angle);
        body_->SetLinearVelocity(b2Vec2(0.f, 0.f));
        body_->SetAngularVelocity(0.f);
        return;
    }
    // A body that did not move, such as a sleeping one, leaves its transform untouched.
    if (position == preStep_.position && angle == preStep_.angle) return;
    sync_.write(transform(), {position, angle}, preStep_.angle);
}

// Takes a pose set on the transform over to the body. When refresh reports nothing, or the pose is
// not finite, the body stays as it is.
void Rigidbody2D::followTransform() {
    if (!body_) return;
    TransformSync2D::Pose pose;
    if (!sync_.refresh(transform(), pose)) return;
    if (!finite(pose.position) || !std::isfinite(pose.angle)) return;
    // The transform's angle is within one turn, while the body may have turned further. A body at
    // 6.2 given 0.1 goes to about 6.38, not back by almost a whole turn.
    body_->SetTransform(toB2(pose.position), unwrapNear(pose.angle, body_->GetAngle()));
    body_->SetAwake(true);
    if (body_->GetType() != b2_dynamicBody) world_->wakeAround(*body_);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (settings_.bodyType == type) return;
    settings_.bodyType = type;
    if (!body_) return;
    // Box2D recomputes the mass from the fixtures when the type changes, so the component's own
    // mass data must be applied afterwards.
    body_->SetType(toB2(type));
    applyMassData();
}

float Rigidbody2D::mass() const {
    // Only a dynamic body with auto mass answers with its computed mass; otherwise the stored
    // setting is returned, also while auto mass is on but no body exists.
    if (settings_.useAutoMass && body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return settings_.mass;
}

void Rigidbody2D::setMass(float mass) {
    if (!std::isfinite(mass)) return;
    settings_.mass = std::max(mass, MIN_MASS);
    if (body_) applyMassData();
}

void Rigidbody2D::setUseAutoMass(bool autoMass) {
    if (settings_.useAutoMass == autoMass) return;
    settings_.useAutoMass = autoMass;
    if (body_) applyMassData();
}

float Rigidbody2D::inertia() const {
    if (settings_.inertia >= 0.f) return settings_.inertia;
    if (!body_) return 0.f;
    const b2Vec2 c = body_->GetLocalCenter();
    // Box2D reports inertia about the body origin, so the share caused by the center's distance is
    // taken off: 18.5 with mass 2 and a center 3 away gives 18.5 - 2 * 9 = 0.5. Rounding could
    // leave a slightly negative result, hence the floor at zero.
    return std::max(0.f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
}

void Rigidbody2D::setInertia(float inertia) {
    // Negative values are refused because a negative setting stands for inertia taken from the
    // shapes.
    if (!std::isfinite(inertia) || inertia < 0.f) return;
    settings_.inertia = inertia;
    if (body_) applyMassData();
}

glm::vec2 Rigidbody2D::centerOfMass() const {
    return body_ ? toGlm(body_->GetLocalCenter()) : glm::vec2(0.f);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? toGlm(body_->GetWorldCenter()) : position();
}

void Rigidbody2D::setLinearDrag(float drag) {
    if (!std::isfinite(drag)) return;
    // Negative drag becomes zero, as it would speed the body up. Like the other setters, this
    // keeps the value for the next createBody and passes it to a live body.
    settings_.linearDrag = std::max(0.f, drag);
    if (body_) body_->SetLinearDamping(settings_.linearDrag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    settings_.angularDrag = std::max(0.f, drag);
    if (body_) body_->SetAngularDamping(settings_.angularDrag);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    settings_.gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not moved by gravity, so it would hang where it is until something
        // else woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    settings_.detection = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setSimulated(bool simulated) {
    if (settings_.simulated == simulated) return;
    settings_.simulated = simulated;
    // A disabled component keeps its body out of the simulation whatever this setting says;
    // OnEnable applies the stored value later.
    if (body_) body_->SetEnabled(simulated && isActiveAndEnabled());
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    if (settings_.freezeRotation == freeze) return;
    settings_.freezeRotation = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // SetFixedRotation makes Box2D recompute the mass from the fixtures, which would drop a mass
    // or inertia set here.
    applyMassData();
}

void Rigidbody2D::setSleepMode(RigidbodySleepMode2D mode) {
    settings_.sleepMode = mode;
    // StartAsleep only has an effect in createBody; on a live body it just allows sleeping.
    // NeverSleep also wakes a sleeping body.
    if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

glm::vec2 Rigidbody2D::velocity() const {
    return body_ ? toGlm(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(const glm::vec2& velocity) {
    if (!finite(velocity)) return;
    // Kept even without a body, so that createBody can start with it.
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return glm::degrees(body_ ? body_->GetAngularVelocity() : angularVelocity_);
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = glm::radians(degreesPerSecond);
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

glm::vec2 Rigidbody2D::getPointVelocity(const glm::vec2& worldPoint) const {
    if (!body_ || !finite(worldPoint)) return velocity();
    // Adds the spin's share to the body's velocity: a body spinning at 2 radians per second
    // without other motion moves a point 3 to the right of its center of mass upwards at 6.
    return toGlm(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint)));
}

glm::vec2 Rigidbody2D::position() const {
    if (body_) return toGlm(body_->GetPosition());
    return TransformSync2D::read(transform()).position;
}

float Rigidbody2D::rotation() const {
    return glm::degrees(body_ ? body_->GetAngle() : TransformSync2D::read(transform()).angle);
}

void Rigidbody2D::setPosition(const glm::vec2& position) {
    if (!finite(position)) return;
    // A direct placement cancels a queued movePosition, which would otherwise override it at the
    // next step. A queued rotation stays.
    movePosition_.reset();
    if (!body_) {
        // Physics works in x and y only, so the object's depth is carried over.
        const glm::vec3 old = transform().position();
        transform().setPosition(glm::vec3(position, old.z));
        return;
    }
    const float angle = body_->GetAngle();
    body_->SetTransform(toB2(position), angle);
    body_->SetAwake(true);
    sync_.write(transform(), {position, angle}, angle);
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    moveAngle_.reset();
    const float previous = body_ ? body_->GetAngle() : TransformSync2D::read(transform()).angle;
    // Takes the short way round: 350 degrees on a body at 0 becomes -10 degrees, which rotation()
    // then reports.
    const float angle = unwrapNear(glm::radians(degrees), previous);
    if (!body_) {
        // Turns the present rotation about the world z axis by the difference, rather than
        // replacing it, so a tilt about other axes survives.
        transform().setRotation(glm::angleAxis(angle - previous, glm::vec3(0.f, 0.f, 1.f)) *
                                transform().rotation());
        return;
    }
    const glm::vec2 position = toGlm(body_->GetPosition());
    body_->SetTransform(toB2(position), angle);
    body_->SetAwake(true);
    sync_.write(transform(), {position, angle}, previous);
}

// With a body the move waits for beforeStep, and a later call before that step replaces it.
// Without a body there is no step to wait for, so the position is set at once.
void Rigidbody2D::movePosition(const glm::vec2& position) {
    if (!finite(position)) return;
    if (!body_) return setPosition(position);
    movePosition_ = position;
}

void Rigidbody2D::moveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (!body_) return setRotation(degrees);
    moveAngle_ = glm::radians(degrees);
}

// Without a body the call is dropped, not queued. A force acts over the coming step, while an
// impulse changes the velocity at once: an impulse of 4 on mass 2 adds 2 units per second. Both
// wake the body.
void Rigidbody2D::addForce(const glm::vec2& force, ForceMode2D mode) {
    if (!body_ || !finite(force)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
    else
        body_->ApplyForceToCenter(toB2(force), true);
}

// Off the center of mass, the push also turns the body.
void Rigidbody2D::addForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode) {
    if (!body_ || !finite(force) || !finite(worldPoint)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    else
        body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addRelativeForce(const glm::vec2& localForce, ForceMode2D mode) {
    if (!body_ || !finite(localForce)) return;
    // Only the direction is turned with the body: at 90 degrees a local (1, 0) becomes (0, 1). The
    // force still acts at the center of mass.
    addForce(toGlm(body_->GetWorldVector(toB2(localForce))), mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::isAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::sleep() {
    // Box2D also zeroes the velocities and pending forces of a body put to sleep, so wakeUp does
    // not bring its motion back.
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isTouching(const Collider2D& collider) const {
    // One touching collider is enough; a body without colliders touches nothing.
    return std::any_of(colliders_.begin(), colliders_.end(),
                       [&](const Collider2D* c) { return c->isTouching(collider); });
}

bool Rigidbody2D::isTouchingLayers(std::uint32_t layerMask) const {
    return std::any_of(colliders_.begin(), colliders_.end(),
                       [&](const Collider2D* c) { return c->isTouchingLayers(layerMask); });
}

}  // namespace engine

/*
 * Ties a collider's settings to the Box2D fixtures made from them. Setters only store a value and
 * mark the shape dirty; rebuild() later drops the old fixtures, picks the rigidbody's body or a
 * static one of its own, and has buildShapes() fill it. Between rebuilds followTransform() moves
 * the static body. Enabling joins the scene's world, and disabling or destruction leaves it.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/FixtureBuilder2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    leaveWorld();
}

void Collider2D::OnEnable() {
    Physics2D::worldOf(object()).addCollider(*this);
}

void Collider2D::OnDisable() {
    leaveWorld();
}

void Collider2D::leaveWorld() {
    // The world may be destroyed before the collider; world_ then dangles, and inWorld() keeps it
    // from being used. Clearing it afterwards makes a second call, from the destructor after
    // OnDisable(), do nothing.
    if (inWorld()) world_->removeCollider(*this);
    world_ = nullptr;
}

void Collider2D::markShapeDirty() {
    dirty_ = true;
}

void Collider2D::setIsTrigger(bool trigger) {
    // An unchanged value must not mark the shape dirty, since a rebuild destroys the fixtures and
    // Box2D drops their contacts with them.
    if (settings_.isTrigger == trigger) return;
    settings_.isTrigger = trigger;
    markShapeDirty();
}

void Collider2D::setOffset(const glm::vec2& offset) {
    if (settings_.offset == offset) return;
    settings_.offset = offset;
    markShapeDirty();
}

void Collider2D::setFriction(float friction) {
    // NaN never equals itself, so the comparison alone would let it through. A negative value such
    // as -0.5 is stored as 0.
    if (!std::isfinite(friction) || settings_.friction == friction) return;
    settings_.friction = friction < 0.f ? 0.f : friction;
    markShapeDirty();
}

void Collider2D::setBounciness(float bounciness) {
    if (!std::isfinite(bounciness) || settings_.bounciness == bounciness) return;
    settings_.bounciness = bounciness < 0.f ? 0.f : bounciness;
    markShapeDirty();
}

void Collider2D::setDensity(float density) {
    if (!std::isfinite(density) || settings_.density == density) return;
    settings_.density = density < 0.f ? 0.f : density;
    markShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (built_) return attached_;
    // Not built yet (enabled since the last step): the body it is about to ride on.
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* body = o->getComponent<Rigidbody2D>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

PhysicsWorld2D* Collider2D::world() const {
    return inWorld() ? world_ : nullptr;
}

bool Collider2D::isTouching(const Collider2D& other) const {
    // Contacts are looked up by a pair of ids, which mean something only within one world; id 0
    // marks a collider the world has not taken in yet.
    return inWorld() && other.world_ == world_ && other.id_ != 0 &&
           world_->contacts().isTouching(id_, other.id_);
}

bool Collider2D::isTouchingLayers(std::uint32_t layerMask) const {
    return inWorld() && world_->contacts().isTouchingLayers(id_, layerMask);
}

const std::vector<std::pair<Ref<Component>, ContactListener2D*>>& Collider2D::listeners() const {
    ListenerCache& cache = listenerCache_;
    const Rigidbody2D* body = attachedRigidbody();
    // The second slot stays null when the body sits on the collider's own object; otherwise its
    // listeners would be entered twice.
    const Object* objects[2] = {&object(), body && &body->object() != &object() ? &body->object() : nullptr};
    bool valid = true;
    for (int i = 0; i < 2 && valid; ++i)
        valid = cache.objects[i] == objects[i] &&
                (!objects[i] || cache.counts[i] == objects[i]->components().size());
    // Counts alone miss a swap: with one of three components removed and another added the count
    // is still 3, but the removed one's lifetime has expired.
    for (std::size_t i = 0; i < cache.lives.size() && valid; ++i) valid = !cache.lives[i].expired();
    if (valid) return cache.listeners;

    cache.lives.clear();
    cache.listeners.clear();
    for (int i = 0; i < 2; ++i) {
        cache.objects[i] = objects[i];
        cache.counts[i] = objects[i] ? objects[i]->components().size() : 0;
        if (!objects[i]) continue;
        for (const auto& component : objects[i]->components()) {
            // Recorded for listeners and other components alike, before the checks below can skip
            // one.
            cache.lives.push_back(component->lifetime());
            if (component->isDestroyed()) continue;
            if (auto* hooks = dynamic_cast<ContactListener2D*>(component.get()))
                cache.listeners.emplace_back(Ref<Component>(component.get()), hooks);
        }
    }
    return cache.listeners;
}

void Collider2D::releaseFixtures() {
    if (attached_) {
        // With no Box2D body left there are no fixtures to destroy either, as Box2D frees a body's
        // fixtures along with it.
        if (attached_->body_)
            for (b2Fixture* fixture : fixtures_) attached_->body_->DestroyFixture(fixture);
        std::erase(attached_->colliders_, this);
        // The rigidbody has lost this collider's share of the mass.
        attached_->massDirty_ = true;
        attached_ = nullptr;
    }
    // DestroyBody() takes the fixtures with it, so they are not destroyed singly. If the world has
    // gone, the pointer is simply dropped.
    if (ownBody_ && inWorld()) world_->box2d().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    fixtures_.clear();
    mass_ = {};
    built_ = false;
}

void Collider2D::rebuild(Rigidbody2D* body, const Affine2D& frame, int layer) {
    // Has to come first: it needs the old attached_ and ownBody_ to undo the previous build.
    releaseFixtures();
    frame_ = frame;
    layer_ = layer;
    dirty_ = false;
    built_ = true;

    b2Body* target = nullptr;
    if (body && body->body_) {
        target = body->body_;
        attached_ = body;
        // The body's list and attached_ are set together here and undone together in
        // releaseFixtures().
        body->colliders_.push_back(this);
        body->massDirty_ = true;
    } else {
        // A collider without a rigidbody is static, on a body of its own that follows its transform.
        const TransformSync2D::Pose pose = TransformSync2D::read(transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        // Box2D asserts on non-finite positions and angles, so a broken transform leaves the body
        // at the origin with angle 0.
        if (std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.angle)) {
            def.position.Set(pose.position.x, pose.position.y);
            def.angle = pose.angle;
        }
        ownBody_ = world_->box2d().CreateBody(&def);
        ownSync_.record(transform());
        target = ownBody_;
    }

    FixtureBuilder2D builder(
        *target, frame, {settings_.friction, settings_.bounciness, settings_.density, settings_.isTrigger},
        id_);
    buildShapes(builder);
    fixtures_ = std::move(builder.fixtures());
    mass_ = builder.mass();
}

void Collider2D::followTransform() {
    if (!ownBody_) return;
    TransformSync2D::Pose pose;
    if (!ownSync_.refresh(transform(), pose)) return;
    // A non-finite pose is ignored and the body stays where it last was.
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle))
        return;
    ownBody_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    // SetTransform() does not wake other bodies; one asleep on this collider would otherwise hang
    // in the air after it moved away.
    world_->wakeAround(*ownBody_);
}

// Refilter() makes Box2D check existing contacts against the filter rules again without rebuilding
// the fixtures.
void Collider2D::refilter() {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

}  // namespace engine

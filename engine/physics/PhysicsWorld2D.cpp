/*
 * Keeps a Box2D world in line with the scene's objects, steps it and answers queries. Before each
 * step or query, prepare moves members whose scene changed to the right world, rebuilds outdated
 * shapes and lets bodies follow their transforms. A step then runs the bodies' beforeStep, the
 * solver and afterStep, and delivers contacts last. Fixtures refer to colliders by an id made of a
 * slot index and a generation, so an id left over from a removed collider finds nothing.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

bool finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Where a collider's own points land in its body's space. Built from the local matrices below
// the body (and the scale above it) rather than from world matrices, so that a body turning in
// the world does not make the collider look changed through rounding.
Affine2D frameFor(const Object& collider, const Object* body) {
    // The body sits at the collider's own object and already carries its position and rotation, so
    // only scale is left to apply.
    if (!body || body == &collider) {
        const glm::vec3 s = collider.transform().lossyScale();
        return Affine2D::scale(glm::vec2(s.x, s.y));
    }
    Affine2D below;
    // Each parent's matrix goes on the left, so the collider's own transform applies first. The
    // body's local matrix is left out and its scale goes outermost: a collider offset by 1 under a
    // body scaled by 2 lands at 2.
    for (const Object* o = &collider; o && o != body; o = o->parent())
        below = Affine2D::fromMatrix(o->transform().localMatrix()) * below;
    const glm::vec3 s = body->transform().lossyScale();
    return Affine2D::scale(glm::vec2(s.x, s.y)) * below;
}

// Even-odd containment of a body-space point in a collider's chain loops (its solid inside).
bool insideLoops(const std::vector<b2Fixture*>& fixtures, const b2Vec2& p) {
    bool inside = false;
    for (const b2Fixture* fixture : fixtures) {
        if (fixture->GetType() != b2Shape::e_chain) continue;
        const auto* chain = static_cast<const b2ChainShape*>(fixture->GetShape());
        // A loop's last vertex repeats its first.
        for (int32 i = 0; i + 1 < chain->m_count; ++i) {
            const b2Vec2& a = chain->m_vertices[i];
            const b2Vec2& b = chain->m_vertices[i + 1];
            // Taking one end as strictly above and the other as not counts a shared vertex once
            // and skips level edges, so the division below never has a zero divisor.
            if ((a.y > p.y) != (b.y > p.y)) {
                const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                // Only crossings to the right of the point toggle. In a square from 0 to 4, point
                // (1, 2) crosses the edge at x = 4 but not the one at x = 0, so it is inside; a
                // hole around it would toggle it back out.
                if (p.x < x) inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D()
    : contacts_(std::make_unique<ContactTracker2D>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.f, DEFAULT_GRAVITY_Y))) {
    // Every layer collides with every other until setLayerCollision says otherwise.
    collisionMasks_.fill(ALL_LAYERS);
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Normally every member has left (a scene's objects go before its attachments); one that
    // outlives its world must not reach into it.
    for (Rigidbody2D* body : bodies_) {
        // The pointers are only forgotten, not destroyed one by one, because the physics engine
        // frees its bodies and fixtures together with the world below.
        body->body_ = nullptr;
        body->world_ = nullptr;
        body->colliders_.clear();
    }
    for (Collider2D* collider : colliders_) {
        collider->ownBody_ = nullptr;
        collider->attached_ = nullptr;
        collider->fixtures_.clear();
        collider->world_ = nullptr;
        collider->built_ = false;
    }
    // The physics world holds raw pointers to the tracker as its listener and filter, so it must
    // go first.
    world_.reset();
    contacts_.reset();
}

void PhysicsWorld2D::setGravity(const glm::vec2& gravity) {
    // A gravity that is not finite is ignored and the old one stays in force.
    if (!finite(gravity)) return;
    gravity_ = gravity;
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
    // Resting bodies would otherwise sleep through the change.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld2D::setVelocityIterations(int iterations) {
    if (iterations > 0) velocityIterations_ = iterations;
}

void PhysicsWorld2D::setPositionIterations(int iterations) {
    if (iterations > 0) positionIterations_ = iterations;
}

void PhysicsWorld2D::setLayerCollision(int layerA, int layerB, bool collide) {
    // Both layers are checked before either row changes, so a bad call cannot leave the matrix
    // half written.
    if (layerA < 0 || layerA >= Layers::COUNT || layerB < 0 || layerB >= Layers::COUNT) {
        Log::error("Physics layer collision: layer out of range");
        return;
    }
    // The matrix is kept symmetric: for layers 3 and 5, row 3 gets the bit of 5 and row 5 the bit
    // of 3. The contact filter relies on this when it reads one row only.
    auto set = [&](int row, int column) {
        if (collide)
            collisionMasks_[static_cast<std::size_t>(row)] |= Layers::maskOf(column);
        else
            collisionMasks_[static_cast<std::size_t>(row)] &= ~Layers::maskOf(column);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // The physics engine does not ask the filter again about existing contacts on its own, so a
    // changed matrix needs this push.
    for (Collider2D* collider : colliders_) collider->refilter();
}

bool PhysicsWorld2D::getLayerCollision(int layerA, int layerB) const {
    return (layerCollisionMask(layerA) & Layers::maskOf(layerB)) != 0;
}

std::uint32_t PhysicsWorld2D::layerCollisionMask(int layer) const {
    // An unknown layer gets an empty mask and so collides with nothing.
    return layer >= 0 && layer < Layers::COUNT ? collisionMasks_[static_cast<std::size_t>(layer)] : 0u;
}

void PhysicsWorld2D::copySettingsFrom(const PhysicsWorld2D& other) {
    if (&other == this) return;
    // Goes through the setter so that the physics world gets the value too and its bodies wake.
    setGravity(other.gravity_);
    velocityIterations_ = other.velocityIterations_;
    positionIterations_ = other.positionIterations_;
    collisionMasks_ = other.collisionMasks_;
    for (Collider2D* collider : colliders_) collider->refilter();
}

int PhysicsWorld2D::bodyCount() const {
    return world_->GetBodyCount();
}

// Membership.

void PhysicsWorld2D::addBody(Rigidbody2D& body) {
    body.world_ = this;
    body.worldLife_ = lifetime();
    // The remembered scene and its lifetime are how adoptStrays notices later that the object has
    // changed scenes.
    body.scene_ = body.object().scene();
    body.sceneLife_ = body.scene_->lifetime();
    body.worldIndex_ = bodies_.size();
    bodies_.push_back(&body);
    auto [it, added] = bodyByObject_.try_emplace(&body.object(), &body);
    if (!added)
        Log::warning("Object '" + body.object().name() +
                     "' has two Rigidbody2D; its colliders use the first");
    body.createBody();
}

void PhysicsWorld2D::removeBody(Rigidbody2D& body) {
    // Its colliders lose their shapes now and find their next body before the next step.
    std::vector<Collider2D*> riders = body.colliders_;
    for (Collider2D* collider : riders) collider->releaseFixtures();
    body.colliders_.clear();
    body.destroyBody();
    // Fills the gap with the last body, which avoids shifting the rest: removing A from [A, B, C]
    // leaves [C, B] with C at index 0. Order is not kept, and worldIndex_ must match the position
    // at all times.
    Rigidbody2D* last = bodies_.back();
    bodies_[body.worldIndex_] = last;
    last->worldIndex_ = body.worldIndex_;
    bodies_.pop_back();
    // The entry is erased only if it names this body; removing a second rigidbody leaves the first
    // in charge.
    if (auto it = bodyByObject_.find(&body.object()); it != bodyByObject_.end() && it->second == &body) {
        bodyByObject_.erase(it);
        // A second rigidbody on the same object takes over.
        for (Rigidbody2D* other : bodies_)
            if (&other->object() == &body.object()) {
                bodyByObject_[&body.object()] = other;
                break;
            }
    }
    body.world_ = nullptr;
    body.scene_ = nullptr;
}

void PhysicsWorld2D::addCollider(Collider2D& collider) {
    // Freed slots are reused before the table grows. No shapes are made here; the flags set below
    // cause the next refreshColliders to build them.
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    ColliderSlot& slot = slots_[index];
    slot.collider = &collider;
    // The generation fills the upper 32 bits and the index the lower: generation 2 in slot 5 gives
    // 8589934597.
    collider.id_ = (static_cast<std::uint64_t>(slot.generation) << 32) | index;
    collider.world_ = this;
    collider.worldLife_ = lifetime();
    collider.scene_ = collider.object().scene();
    collider.sceneLife_ = collider.scene_->lifetime();
    collider.worldIndex_ = colliders_.size();
    collider.dirty_ = true;
    collider.built_ = false;
    colliders_.push_back(&collider);
}

void PhysicsWorld2D::removeCollider(Collider2D& collider) {
    // Fixtures first: destroying them reports the ended contacts, which still need the id.
    collider.releaseFixtures();
    const auto index = static_cast<std::uint32_t>(collider.id_ & 0xffffffffu);
    if (index < slots_.size() && slots_[index].collider == &collider) {
        ColliderSlot& slot = slots_[index];
        slot.collider = nullptr;
        // A new generation makes ids already handed out for this slot stale. On overflow it skips
        // zero, so a reused slot cannot match the cleared id 0.
        if (++slot.generation == 0) slot.generation = 1;
        freeSlots_.push_back(index);
    }
    Collider2D* last = colliders_.back();
    colliders_[collider.worldIndex_] = last;
    last->worldIndex_ = collider.worldIndex_;
    colliders_.pop_back();
    collider.id_ = 0;
    collider.world_ = nullptr;
    collider.scene_ = nullptr;
}

Collider2D* PhysicsWorld2D::colliderById(std::uint64_t id) const {
    const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    // The index alone is not enough, since the slot may hold a newer collider by now; the
    // generation tells them apart.
    if (index >= slots_.size() || slots_[index].generation != generation) return nullptr;
    return slots_[index].collider;
}

Rigidbody2D* PhysicsWorld2D::nearestBody(const Object& object) const {
    if (bodyByObject_.empty()) return nullptr;
    // The search starts at the object itself, so its own rigidbody wins over one on a parent.
    for (const Object* o = &object; o; o = o->parent())
        if (auto it = bodyByObject_.find(o); it != bodyByObject_.end()) return it->second;
    return nullptr;
}

void PhysicsWorld2D::adoptStrays(bool everyone) {
    Engine* engine = engine_ ? engine_ : Engine::currentOrNull();
    if (!engine) return;
    // Moves are collected first and made later, because removing and adding members changes the
    // very lists being walked.
    std::vector<std::pair<Rigidbody2D*, PhysicsWorld2D*>> bodies;
    std::vector<std::pair<Collider2D*, PhysicsWorld2D*>> colliders;
    auto target = [&](Scene* scene, Lifetime& life, Scene*& cached) -> PhysicsWorld2D* {
        // The lifetime check matters because a new scene can sit at the address of one that is
        // gone, and the pointers alone would then look equal. With `everyone` set, this shortcut
        // is skipped and each member's world is looked up again.
        if (!everyone && scene == cached && !life.expired()) return nullptr;
        // Remembered even if the world turns out to be the same, so the next pass can skip this
        // member.
        cached = scene;
        life = scene->lifetime();
        return &Physics2D::worldOf(*scene, *engine);
    };
    for (PhysicsWorld2D* world : Physics2D::allWorlds(*engine)) {
        for (Rigidbody2D* body : world->bodies_)
            if (PhysicsWorld2D* to = target(body->object().scene(), body->sceneLife_, body->scene_);
                to && to != world)
                bodies.emplace_back(body, to);
        for (Collider2D* collider : world->colliders_)
            if (PhysicsWorld2D* to =
                    target(collider->object().scene(), collider->sceneLife_, collider->scene_);
                to && to != world)
                colliders.emplace_back(collider, to);
    }
    // Bodies first, so that the colliders riding them find them in the new world.
    for (auto [body, to] : bodies) {
        body->world_->removeBody(*body);
        to->addBody(*body);
    }
    for (auto [collider, to] : colliders) {
        collider->world_->removeCollider(*collider);
        to->addCollider(*collider);
    }
}

// Keeping the world in line with the objects.

void PhysicsWorld2D::prepare() {
    // The order matters: nearestBody searches only this world's table, so bodies must have arrived
    // before colliders look for theirs, and shapes are brought up to date before transforms are
    // followed.
    adoptStrays();
    refreshColliders();
    syncMovedBodies();
}

void PhysicsWorld2D::refreshColliders() {
    for (Collider2D* collider : colliders_) {
        const Object& object = collider->object();
        Rigidbody2D* body = nearestBody(object);
        const Affine2D frame = frameFor(object, body ? &body->object() : nullptr);
        const int layer = object.layer();
        // A rebuild is needed when the shape is new or changed, when another body is now the
        // nearest, or when the collider's place or scale under its body differs. A layer change
        // alone takes the cheaper path of filtering again.
        if (!collider->built_ || collider->dirty_ || body != collider->attached_ ||
            !(frame == collider->frame_)) {
            collider->rebuild(body, frame, layer);
        } else if (layer != collider->layer_) {
            collider->layer_ = layer;
            collider->refilter();
        }
    }
    // Done after all colliders, so a body with several rebuilt shapes has its mass applied once,
    // from the complete set.
    for (Rigidbody2D* body : bodies_)
        if (body->massDirty_) body->applyMassData();
}

void PhysicsWorld2D::syncMovedBodies() {
    for (Rigidbody2D* body : bodies_) body->followTransform();
    for (Collider2D* collider : colliders_) collider->followTransform();
}

bool PhysicsWorld2D::anyBodyAsleep() const {
    // Static and disabled bodies do not count, as they would otherwise make this true with nothing
    // to wake.
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody && b->IsEnabled() && !b->IsAwake()) return true;
    return false;
}

void PhysicsWorld2D::wakeAround(b2Body& body) {
    // Waking only changes sleeping bodies. In play there are often none (what rides a moved body
    // was moved awake with it), and a walk over the bodies costs less than a query over a large
    // outline's many edges.
    if (!anyBodyAsleep()) return;
    b2AABB box;
    // The box has no valid value until the first child is stored, so that one is assigned and
    // later ones are merged. A body without shapes has no area to query.
    bool any = false;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            // Fixture boxes lag one step behind a teleport; the shape at the new pose is what counts.
            b2AABB child;
            f->GetShape()->ComputeAABB(&child, body.GetTransform(), i);
            if (any)
                box.Combine(child);
            else
                box = child;
            any = true;
        }
    if (!any) return;
    struct Waker : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* fixture) override {
            // The test is by bounding boxes only, so a body that is near but not touching may be
            // woken as well.
            if (fixture->GetBody() != self) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = &body;
    world_->QueryAABB(&waker, box);
}

// Stepping.

bool PhysicsWorld2D::simulate(float deltaTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(deltaTime > 0.f) || !std::isfinite(deltaTime)) return false;
    // Stepping from within a step would re-enter the locked physics engine. The flag is down again
    // before afterStep and the listeners run.
    if (stepping_) {
        Log::error("PhysicsWorld2D::simulate called while the world is stepping");
        return false;
    }
    prepare();
    for (Rigidbody2D* body : bodies_) body->beforeStep(deltaTime);
    stepping_ = true;
    world_->Step(deltaTime, velocityIterations_, positionIterations_);
    stepping_ = false;
    ++stepCount_;
    for (Rigidbody2D* body : bodies_) body->afterStep();
    // Comes last because a listener may destroy this world; no member may be touched after this
    // call.
    contacts_->deliver();
    return true;
}

// Queries.

std::vector<Collider2D*> PhysicsWorld2D::overlapCircle(const glm::vec2& point, float radius,
                                                       std::uint32_t layerMask) {
    std::vector<Collider2D*> found;
    // A zero radius is allowed and tests a single point; negative, NaN and infinite radii find
    // nothing.
    if (!finite(point) || !(radius >= 0.f) || !std::isfinite(radius)) return found;
    prepare();
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        // Only collects candidates whose boxes meet the circle's box. A chain has one box per
        // edge, so the same fixture can be reported several times.
        bool ReportFixture(b2Fixture* fixture) override {
            fixtures.push_back(fixture);
            return true;
        }
    } query;
    b2AABB box;
    box.lowerBound.Set(point.x - radius, point.y - radius);
    box.upperBound.Set(point.x + radius, point.y + radius);
    world_->QueryAABB(&query, box);

    b2CircleShape circle;
    circle.m_p.Set(point.x, point.y);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    // The search through `found` keeps a collider with several fixtures, or one reported
    // repeatedly, from being listed twice.
    auto accept = [&](Collider2D* collider) {
        return collider && (layerMask & Layers::maskOf(collider->layer_)) &&
               std::find(found.begin(), found.end(), collider) == found.end();
    };
    for (b2Fixture* fixture : query.fixtures) {
        Collider2D* collider = colliderById(static_cast<std::uint64_t>(fixture->GetUserData().pointer));
        if (!accept(collider) || !fixture->GetBody()->IsEnabled()) continue;
        const b2Shape* shape = fixture->GetShape();
        // The exact test against each child; the circle is already in world space, hence the
        // identity transform.
        for (int32 i = 0; i < shape->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, shape, i, identity, fixture->GetBody()->GetTransform())) {
                found.push_back(collider);
                break;
            }
    }
    // Chain loops are outlines; a circle wholly inside one overlaps the solid it bounds.
    for (Collider2D* collider : colliders_) {
        if (collider->fixtures_.empty() || collider->fixtures_.front()->GetType() != b2Shape::e_chain)
            continue;
        if (!accept(collider)) continue;
        const b2Body* body = collider->fixtures_.front()->GetBody();
        if (!body->IsEnabled()) continue;
        // Testing the centre is enough: a circle that crosses the outline was found by the overlap
        // test above, so what is left lies wholly inside or wholly outside. The centre is taken
        // into body space, where the loop's vertices are stored.
        if (insideLoops(collider->fixtures_, b2MulT(body->GetTransform(), circle.m_p)))
            found.push_back(collider);
    }
    return found;
}

std::optional<RaycastHit2D> PhysicsWorld2D::raycast(const glm::vec2& origin, const glm::vec2& direction,
                                                    float distance, std::uint32_t layerMask) {
    if (!finite(origin) || !finite(direction) || !(distance > 0.f)) return std::nullopt;
    const float length = glm::length(direction);
    if (!(length > 0.f) || !std::isfinite(length)) return std::nullopt;
    // An endless ray still needs an end point; nothing in a level is this far away.
    constexpr float FAR = 1.0e5f;
    distance = std::min(distance, FAR);
    // For direction (3, 4) and distance 10, the length is 5 and the ray from the origin ends at
    // (6, 8). A short ray far from the origin can round away to nothing, which the next check
    // catches.
    const glm::vec2 end = origin + direction / length * distance;
    // The physics engine asserts on a ray of zero length.
    if (end == origin) return std::nullopt;
    prepare();

    struct Cast : b2RayCastCallback {
        PhysicsWorld2D* world;
        std::uint32_t mask;
        std::optional<RaycastHit2D> hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* collider =
                world->colliderById(static_cast<std::uint64_t>(fixture->GetUserData().pointer));
            // Returning -1 makes the physics engine ignore this fixture and carry on with the ray
            // unchanged.
            if (!collider || !(mask & Layers::maskOf(collider->layer_))) return -1.f;
            hit = RaycastHit2D{collider, glm::vec2(point.x, point.y), glm::vec2(normal.x, normal.y), 0.f,
                               fraction};
            // Returning the fraction cuts the ray at this hit, so later reports can only be as
            // near or nearer. Fixtures come in no fixed order: a hit at 0.8 may be replaced by one
            // at 0.3, and the last one stored is the nearest.
            return fraction;
        }
    } cast;
    cast.world = this;
    cast.mask = layerMask;
    world_->RayCast(&cast, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    // Uses the distance after limiting, since the fraction is measured along that ray: 0.25 of 10
    // gives 2.5.
    if (cast.hit) cast.hit->distance = cast.hit->fraction * distance;
    return cast.hit;
}

}  // namespace engine

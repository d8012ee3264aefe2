/*
 * Carries a blob from throw to merge. The attractor registers itself, FixedUpdate then pulls the
 * body each physics step, and contacts stick the blob, scale its speed and pair it with an equal
 * one. A pair is marked merged at once, but the explosion, the enemy hit, the push and the next
 * level's blob follow through delayed calls. Those calls and the stop detection hold Refs and
 * check them again on each resume, since a blob can disappear while they wait.
 */
#include "game/blob/Blob.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/CoroutineService.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/blob/Attractor.h"
#include "game/blob/BlobAttraction.h"
#include "game/blob/BlobFeedbacks.h"
#include "game/blob/BlobLayers.h"
#include "game/data/BlobData.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayState.h"
#include "game/pools/BlobsPooler.h"
#include "game/pools/FxPooler.h"

namespace Game {
namespace {

using BrannicTools::Core::CoroutineService;

constexpr float kGrowDuration = 0.2f;

// A missing body counts as standing still, so it passes neither the hit nor the unstick threshold.
float SpeedSquared(const engine::Rigidbody2D* body) {
    if (!body) return 0.f;
    const glm::vec2 v = body->velocity();
    return glm::dot(v, v);
}

}  // namespace

void Blob::Awake() {
    _rigidbody2D = getComponent<engine::Rigidbody2D>();
    _blobFeedbacks = object().getComponentInChildren<BlobFeedbacks>(true);
    if (BlobFeedbacks* feedbacks = _blobFeedbacks.get()) {
        feedbacks->RegisterBlob(this, _blobData);
        // Covers a pooler registered before Awake found the feedback component; RegisterFxPooler
        // covers the opposite order.
        if (FxPooler* fx = _fxPooler.get()) feedbacks->RegisterFxPooler(fx);
    }
}

void Blob::Start() {
    UpdateMass();
}

void Blob::SetPooled(bool pooled) {
    _pooled = pooled;
    if (pooled) OnPooled.invoke();
}

void Blob::PooledForScene() {
    OnPooled.invoke();
}

void Blob::RegisterEnemy(EnemyController* enemy) {
    _enemy = enemy;
}

void Blob::RegisterAttractor(Attractor* attractor) {
    _attractor = attractor;
    // Registering null switches the pull off.
    _isAttracted = attractor != nullptr;
    // The damping is copied at this moment, so physics data given by a later Init takes effect
    // only at the next registration.
    _dampingFactor = _blobPhysicsData.DampingFactor;
}

void Blob::RegisterPooler(BlobsPooler* pooler) {
    _pooler = pooler;
}

void Blob::RegisterFxPooler(FxPooler* fxPooler) {
    _fxPooler = fxPooler;
    if (BlobFeedbacks* feedbacks = _blobFeedbacks.get()) feedbacks->RegisterFxPooler(fxPooler);
}

FxPooler* Blob::EffectsPooler() const {
    if (BlobFeedbacks* feedbacks = _blobFeedbacks.get())
        if (FxPooler* fx = feedbacks->EffectsPooler()) return fx;
    return _fxPooler.get();
}

void Blob::UpdateMass() {
    if (_rigidbody2D && _blobData) _rigidbody2D->setMass(_blobData->Mass());
}

// Without a PlayState service the game counts as not started, and contacts are then ignored.
bool Blob::IsGameStarted() const {
    const PlayState* state = engine().services().get<PlayState>();
    return state && state->IsGameStarted();
}

void Blob::Throw(float force) {
    object().setLayer(BlobLayers::Blobs(engine()));
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
        // Set before the impulse, since a fast body under discrete detection can pass through a
        // thin collider between two steps.
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        body->addForce(glm::vec2(0.f, force), engine::ForceMode2D::Impulse);
    }
}

void Blob::Stick() {
    Attractor* attractor = _attractor.get();
    engine::Object* holder = attractor ? attractor->BlobParent() : nullptr;
    // With no attractor or holder the blob keeps its parent and its continuous detection.
    if (!holder) return;
    object().setParent(holder, true);
    if (engine::Rigidbody2D* body = _rigidbody2D.get())
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Discrete);
}

void Blob::Unstick() {
    object().setParent(nullptr, true);
    if (engine::Rigidbody2D* body = _rigidbody2D.get())
        body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
}

// The enemy, pooler, blob data, stat rate and pooled flag survive the reset; whoever reuses the
// blob sets those separately.
void Blob::ResetState(bool resetLayer) {
    if (resetLayer) object().setLayer(0);
    Unstick();
    _attractor.reset();
    _isAttracted = false;
    _merged = false;
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
        body->setRotation(0.f);
        body->setVelocity(glm::vec2(0.f));
        body->setAngularVelocity(0.f);
        body->setInertia(0.f);
    }
}

void Blob::EnablePhysics() {
    if (_rigidbody2D) _rigidbody2D->setSimulated(true);
}

void Blob::DisablePhysics() {
    if (_rigidbody2D) _rigidbody2D->setSimulated(false);
}

void Blob::FixedUpdate() {
    if (_isAttracted) AttractionStep();
}

void Blob::AttractionStep() {
    Attractor* attractor = _attractor.get();
    engine::Rigidbody2D* body = _rigidbody2D.get();
    if (!attractor || !body) return;
    EnemyController* enemy = _enemy.get();
    const glm::vec2 center = enemy ? enemy->GravityCenter() : attractor->CenterOfMass();
    _attractionForce = BlobAttraction::Step(*body, center, attractor->AttractionForce(), _dampingFactor,
                                            engine().time().fixedDeltaTime());
}

void Blob::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A collision without contact points is placed at the blob's own position.
    const glm::vec2 contact =
        collision.contactCount() > 0 ? collision.getContact(0).point : glm::vec2(transform().position());
    OnContactBegins(contact, collision.collider());
}

void Blob::OnCollisionExit2D(const engine::Collision2D&) {
    OnContactEnds();
}

// The order matters: the impact is judged on the incoming speed, before the bounce factors below
// shrink it. Velocity (2, 1) gives exactly 5 and is no hit, while (2, 1.5) gives 6.25 and is one.
void Blob::OnContactBegins(glm::vec2 contact, engine::Collider2D* other) {
    if (!IsGameStarted()) return;
    Attractor* attractor = _attractor.get();
    if (!attractor) return;
    if (object().activeInHierarchy()) Stick();

    engine::Rigidbody2D* body = _rigidbody2D.get();
    if (SpeedSquared(body) > kHitSpeedSquared) OnHit.invoke(glm::vec3(contact, 0.f));

    Blob* otherBlob = other ? other->object().getComponent<Blob>() : nullptr;
    if (!otherBlob) return;
    if (body) body->setVelocity(body->velocity() * _blobPhysicsData.CollisionBounce);

    // The flag on both blobs keeps a pair from merging twice when the other blob reports the same
    // contact, and keeps a third equal blob from joining during the merge delay.
    if (!_blobData || !otherBlob->_blobData || _merged || otherBlob->_merged) return;
    if (_blobData->Family() != otherBlob->_blobData->Family() ||
        _blobData->Level() != otherBlob->_blobData->Level())
        return;
    _merged = true;
    otherBlob->_merged = true;
    const float bounce = _blobPhysicsData.BlobCollisionBounce;
    // This comes on top of the CollisionBounce above: with both factors at 0.5, a speed of 4 drops
    // to 2 and then to 1.
    if (body) body->setVelocity(body->velocity() * bounce);
    if (engine::Rigidbody2D* otherBody = otherBlob->_rigidbody2D.get())
        otherBody->setVelocity(otherBody->velocity() * bounce);
    CoroutineService::Delay(_blobData->MergeDelay(),
                            [self = engine::Ref<Blob>(this), other = engine::Ref<Blob>(otherBlob), contact] {
                                Merge(self, other, contact);
                            });
}

void Blob::OnContactEnds() {
    if (!object().activeInHierarchy()) return;
    // The threshold of 0.5 is a squared speed, about 0.71 units a second; a slower blob stays in
    // the enemy's turning frame.
    if (SpeedSquared(_rigidbody2D.get()) > kUnstickSpeedSquared) Unstick();
}

void Blob::Merge(engine::Ref<Blob> exploding, engine::Ref<Blob> other, glm::vec2 contact) {
    Blob* a = exploding.get();
    if (!a) return;
    // Each blob goes inactive before its reservation is cleared, so a blob marked free is already
    // out of play.
    a->object().setActive(false);
    a->SetPooled(false);
    if (Blob* b = other.get()) {
        b->object().setActive(false);
        b->SetPooled(false);
    }
    a->OnExploded.invoke(glm::vec3(contact, 0.f));
    if (EnemyController* enemy = a->_enemy.get(); enemy && a->_blobData)
        enemy->Hit(a->_blobData->Family(), a->_blobData->Level(), contact);
    a->Push(contact);
    a->Evolve(contact);
}

// The stat rate scales both radius and force: 0.25 turns a radius of 2 into 2.5.
void Blob::Push(glm::vec2 contact) const {
    if (!_blobData) return;
    const float radius = _blobData->ExplosionRadius() * (1.f + _statRate);
    const float force = _blobData->ExplosionForce() * (1.f + _statRate);
    const EnemyController* enemy = _enemy.get();
    const glm::vec2 center = enemy ? enemy->GravityCenter() : contact;
    engine::PhysicsWorld2D& world = engine::Physics2D::worldOf(object());
    for (engine::Collider2D* collider : world.overlapCircle(contact, radius)) {
        engine::Rigidbody2D* body = collider->attachedRigidbody();
        if (!body) continue;
        const glm::vec2 b = body->position();
        // The first term grows with the distance from the blast, as the direction is not
        // normalised; the second draws the body to the centre. With force 10, factor 2, contact
        // (0, 0), body (1, 0) and centre (0, 3) the impulse is (10, 0) + (-2, 6) = (8, 6). Without
        // an enemy the centre is the contact, so the second term only weakens the push.
        const glm::vec2 impulse =
            force * (b - contact) + _blobPhysicsData.ExplosionCenterDirectionFactor * (center - b);
        body->addForce(impulse, engine::ForceMode2D::Impulse);
    }
}

void Blob::Evolve(glm::vec2 contact) const {
    if (!_blobData || !_blobData->NextEvolution()) return;
    const BlobFamily family = _blobData->Family();
    const int nextLevel = _blobData->Level() + 1;
    // Family, level and contact are copied into the delayed call, because this blob is already
    // free and may be in use elsewhere by then.
    CoroutineService::Delay(
        _blobData->EvolutionDelay(), [pooler = _pooler, enemy = _enemy, family, nextLevel, contact] {
            BlobsPooler* blobs = pooler.get();
            Blob* blob = blobs ? blobs->GetPooledBlob(family, nextLevel) : nullptr;
            if (!blob) return;
            // Clears the merged flag and attractor left from an earlier use; the pull starts again
            // once an attractor registers. The layer is left as it is.
            blob->ResetState(false);
            blob->SetPooled(true);
            engine::Object& object = blob->object();
            object.setActive(true);
            if (EnemyController* controller = enemy.get()) object.setParent(&controller->object(), true);
            engine::Transform& transform = object.transform();
            transform.setPosition(glm::vec3(contact, 0.f));
            const auto degrees = static_cast<float>(blob->engine().random().range(0, 360));
            transform.setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)));
            // Read after parenting and before zeroing, so the tween ends at the local scale the
            // blob has under its new parent. OutBack overshoots that scale briefly before
            // settling.
            const glm::vec3 scale = transform.localScale();
            transform.setLocalScale(glm::vec3(0.f));
            engine::Ref<engine::Object> grown(&object);
            blob->engine()
                .tweens()
                .to([grown] { return grown ? grown->transform().localScale() : glm::vec3(0.f); },
                    [grown](glm::vec3 s) {
                        if (grown) grown->transform().setLocalScale(s);
                    },
                    scale, kGrowDuration)
                .setEase(engine::Ease::OutBack)
                .link(object.lifetime());
        });
}

void Blob::Explode(float delay) {
    OnBeforeExplode.invoke();
    CoroutineService::Delay(delay, [self = engine::Ref<Blob>(this)] {
        Blob* blob = self.get();
        if (!blob) return;
        // The position is read after the delay, so a blob that moved meanwhile explodes where it
        // is now.
        blob->OnExploded.invoke(blob->transform().position());
        blob->object().setActive(false);
    });
}

void Blob::WaitStop(std::function<void()> onStop, float delay) {
    CoroutineService::Start(WaitStopCoroutine(std::move(onStop), delay));
}

engine::Routine Blob::WaitStopCoroutine(std::function<void()> onStop, float delay) {
    return StopRoutine(engine::Ref<Blob>(this), std::move(onStop), delay);
}

// Works in two phases: wait until a measured displacement is small enough, then count up the
// delay. It is static and takes a Ref, so the routine never touches a destroyed blob; if the blob
// goes, it ends without calling onStop.
engine::Routine Blob::StopRoutine(engine::Ref<Blob> self, std::function<void()> onStop, float delay) {
    // Positions relative to the parent: a blob stuck on the turning enemy is still. Frames and physics steps
    // do not line up (60 frames a second, 50 steps), so a frame without a step shows no motion; only frames
    // after a step are measured.
    float displacement = 1.f;
    glm::vec3 last(0.f);
    std::int64_t lastStep = -1;
    // The starting displacement of 1 forces at least one measurement. The limit of 0.01 is
    // squared, so 0.1 units: a move of (0.06, 0.06) gives 0.0072 and counts as still, (0.1, 0.1)
    // gives 0.02 and does not.
    while (displacement > kStillDisplacementSquared) {
        Blob* blob = self.get();
        if (!blob) co_return;
        const std::int64_t step = engine::Physics2D::worldOf(blob->object()).stepCount();
        if (step != lastStep) {
            lastStep = step;
            const glm::vec3 position = blob->transform().localPosition();
            const glm::vec3 moved = position - last;
            displacement = glm::dot(moved, moved);
            last = position;
        }
        co_await engine::NextFrame{};
    }
    // The timer is a field of the blob and may still hold the count of an earlier wait.
    if (Blob* blob = self.get()) blob->_delayToStop = 0.f;
    while (true) {
        Blob* blob = self.get();
        if (!blob) co_return;
        // Tested before time is added, so a delay of 0 finishes without waiting another frame.
        if (blob->_delayToStop >= delay) break;
        blob->_delayToStop += blob->engine().time().deltaTime();
        co_await engine::NextFrame{};
    }
    if (onStop) onStop();
}

}  // namespace Game

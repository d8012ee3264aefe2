#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/ContactListener2D.h"
#include "game/data/BlobPhysicsData.h"
#include "game/data/BombSettings.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace Game {

class Attractor;
class BlobData;
class BlobFeedbacks;
class BlobsPooler;
class EnemyController;
class FxPooler;

// A blob: a small living bomb with a 2D body. Thrown up from the thrower, it is pulled in by the enemy's
// attraction zone, sticks under the zone's turning holder, and merges with a blob of its family and level
// that it touches: both go, a crater is carved where they met, the bodies around are pushed and a blob of
// the next level grows in their place.
//
// Contacts only decide and record; the merge itself (carving, pushing, the new blob) runs later on the
// global delay service, after the physics step, never from inside the contact delivery.
class Blob : public engine::Cloneable<Blob>, public engine::ContactListener2D {
  public:
    // A contact at a speed squared above this is an impact (effect and sound).
    static constexpr float kHitSpeedSquared = 5.f;
    // Leaving a contact faster than this (speed squared) takes the blob out of the enemy's turning frame.
    static constexpr float kUnstickSpeedSquared = 0.5f;
    // Per-frame displacement (squared) below which the stop detection counts the blob as still.
    static constexpr float kStillDisplacementSquared = 0.01f;

    Blob() = default;
    // A copy keeps the template's data, not the pool or play state.
    Blob(const Blob& other) : Cloneable(other), _blobData(other._blobData) {}

    // Taken into use (Pooled set to true), or shown in the scene (PooledForScene).
    engine::Event<> OnPooled;
    // An impact at this world point.
    engine::Event<glm::vec3> OnHit;
    // An end-of-level explosion begins.
    engine::Event<> OnBeforeExplode;
    // Gone in an explosion at this world point (a merge, or the end of a won level).
    engine::Event<glm::vec3> OnExploded;

    // In use: reserved by whoever took it from its pool. A free blob has this clear; setting it raises
    // OnPooled.
    bool Pooled() const { return _pooled; }
    void SetPooled(bool pooled);
    // Raises OnPooled without changing Pooled (a blob shown in the scene starts its idle animation).
    void PooledForScene();

    // Upgrade bonus: explosion radius and force are multiplied by (1 + StatRate).
    float StatRate() const { return _statRate; }
    void SetStatRate(float rate) { _statRate = rate; }

    // Family, level and tuning; shared with every blob of that family and level.
    const std::shared_ptr<Game::BlobData>& BlobData() const { return _blobData; }
    void SetBlobData(std::shared_ptr<Game::BlobData> data) { _blobData = std::move(data); }

    // The physics data of the throw (damping and bounces), copied in by the thrower.
    void Init(const BlobPhysicsData& data) { _blobPhysicsData = data; }
    const BlobPhysicsData& PhysicsData() const { return _blobPhysicsData; }

    void RegisterEnemy(EnemyController* enemy);
    // Attracted from now on, damped by the physics data's DampingFactor.
    void RegisterAttractor(Attractor* attractor);
    void RegisterPooler(BlobsPooler* pooler);
    // Given to the feedback component, which plays the effects.
    void RegisterFxPooler(FxPooler* fxPooler);
    BlobsPooler* Pooler() const { return _pooler.get(); }
    FxPooler* EffectsPooler() const;

    // Body mass = BlobData.Mass.
    void UpdateMass();

    // Onto the layer "Blobs", then the impulse (0, force).
    void Throw(float force);
    // Back to a blob at rest outside the enemy: out of any parent, not attracted, not merging; on the layer
    // "Default" when asked (the thrower's blob must meet nothing).
    void ResetState(bool resetLayer);
    void EnablePhysics();
    void DisablePhysics();
    // The end-of-level explosion: OnBeforeExplode now; after `delay` seconds OnExploded and the blob goes
    // inactive (it stays reserved).
    void Explode(float delay);
    // Calls onStop once the blob has been still (relative to its parent) for `delay` seconds; runs on the
    // global routine service, so it goes on while the blob is inactive.
    void WaitStop(std::function<void()> onStop, float delay);
    engine::Routine WaitStopCoroutine(std::function<void()> onStop, float delay);

    // The contact rules, as the physics contacts call them (the world point of the first contact point and
    // the other collider).
    void OnContactBegins(glm::vec2 contact, engine::Collider2D* other);
    void OnContactEnds();
    // Into the turning frame of the enemy (under the zone's holder), keeping the world placement; and out of
    // it. A stuck blob barely moves against its neighbours, so it leaves the continuous collision handling
    // that a free-flying blob needs: in a pile, continuous contacts between blobs cost the physics step
    // several times over. Against the enemy every blob stays continuous.
    void Stick();
    void Unstick();
    // One physics step of the pull towards the enemy, while attracted.
    void AttractionStep();

    bool IsAttracted() const { return _isAttracted; }
    bool IsMerged() const { return _merged; }
    EnemyController* Enemy() const { return _enemy.get(); }
    float DelayToStop() const { return _delayToStop; }
    engine::Rigidbody2D* Body() const { return _rigidbody2D.get(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

  private:
    // The merge of `exploding` and `other` at the contact point, once the merge delay has passed.
    static void Merge(engine::Ref<Blob> exploding, engine::Ref<Blob> other, glm::vec2 contact);
    // Pushes the bodies around the blast and, for all but the last level, grows the next blob there.
    void Push(glm::vec2 contact) const;
    void Evolve(glm::vec2 contact) const;
    static engine::Routine StopRoutine(engine::Ref<Blob> self, std::function<void()> onStop, float delay);
    bool IsGameStarted() const;

    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::shared_ptr<Game::BlobData> _blobData;
    engine::Ref<BlobFeedbacks> _blobFeedbacks;
    float _statRate = 0.f;
    engine::Ref<EnemyController> _enemy;
    engine::Ref<Attractor> _attractor;
    // The pull of the last attraction step; kept for inspection only.
    glm::vec2 _attractionForce{0.f};
    bool _isAttracted = false;
    bool _merged = false;
    float _dampingFactor = 0.f;
    // The authored defaults until a throw (or the thrower's set-up) gives it the level's own.
    BlobPhysicsData _blobPhysicsData{
        BombSettings::kDefaultDampingFactor, BombSettings::kDefaultCollisionBounce,
        BombSettings::kDefaultBombCollisionBounce, BombSettings::kDefaultExpCenterDirectionFactor};
    engine::Ref<BlobsPooler> _pooler;
    // Kept until the feedback component exists to take it (pools register it right after making a blob).
    engine::Ref<FxPooler> _fxPooler;
    float _delayToStop = 0.f;
    bool _pooled = false;
};

}  // namespace Game

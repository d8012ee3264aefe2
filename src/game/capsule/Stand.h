#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/BlobFamily.h"
#include "save/InventoryFamily.h"

namespace engine {
class Animation;
class Object;
class ParticleSystem;
}  // namespace engine

namespace Game {

class Blob;
class BlobsPooler;

// One reward stand of the capsule area: a plinth with a row of places where small level-1 blobs of the
// rewarded family appear, five per reward slot, as its clips pop them in; a spotlight for the summary, and
// the point where the capsule screen's new-family badge is drawn.
class Stand : public engine::Cloneable<Stand> {
  public:
    static constexpr int kBlobsPerReward = 5;
    static constexpr float kBlobScale = 0.6f;
    static constexpr float kBlobTurnDegrees = 180.f;
    static constexpr float kSummaryLiftY = 0.7f;
    static constexpr float kSummaryLiftSeconds = 1.5f;
    static constexpr float kSummaryBobY = 0.75f;
    static constexpr float kSummaryBobSeconds = 1.f;
    static constexpr float kSummaryBobDelayMin = 0.1f;
    static constexpr float kSummaryBobDelayMax = 0.5f;
    // The clip events that call BlobHaptic.
    static constexpr const char* BLOB_HAPTIC_EVENT = "BlobHaptic";

    struct Links {
        // One per blob place, at least as many as the largest capacity the stand can receive.
        std::vector<engine::Ref<engine::Object>> blobsPositions;
        engine::Ref<engine::Animation> animation;
        std::string animationClip1;  // the first fill
        std::string animationClip2;  // the second fill
        // The third fill, which only a capsule of one family reaches; empty: the second clip again.
        std::string animationClip3;
        std::string resetAnimationClip;
        engine::Ref<engine::ParticleSystem> spotlightFx;
        // Carries the places; it rises and bobs during the summary.
        engine::Ref<engine::Object> blobsPosition;
        engine::Ref<engine::Object> newBadgeTransform;
        // Where the capsule screen keeps the family's XP bar, below the stand.
        engine::Ref<engine::Object> xpViewAnchor;
        // What shows the stand itself; a stand of the layout not in use is not seen.
        engine::Ref<engine::Object> plinth;
    };

    using InventoryFamily = BrannicTools::Core::Save::InventoryFamily;

    Stand() = default;
    Stand(const Stand& other) : Cloneable(other) {}

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // Empties the stand and places `capacity` blobs of the family from the spawner's pools (shown as the
    // clips pop their places in). The capsule screen's bar starts at the family's saved record, or at a new
    // record of a family the player does not own yet.
    void InitStand(BlobsPooler* blobSpawner, BlobFamily family, int capacity);
    // One reward slot: the next clip and five more XP on the bar; nothing once the stand is full. The first
    // fill of a new family shows the capsule screen's badge over the stand.
    void FillStand();
    // The blobs back to their pools, the spotlight off, the badge hidden.
    void ResetStand();
    // The blobs rise and bob under the spotlight; the bar shows what was added.
    void ShowSummary();
    bool IsNew() const { return _inventoryFamily.New; }
    void BlobHaptic();

    BlobFamily Family() const { return _family; }
    int Capacity() const { return _capacity; }
    int CurrentBlobsCount() const { return _currentBlobsCount; }
    const std::vector<engine::Ref<Blob>>& Blobs() const { return _blobs; }
    const InventoryFamily& Record() const { return _inventoryFamily; }
    // The clip the last fill played.
    const std::string& LastFillClip() const { return _lastFillClip; }

    void OnDestroy() override;

  private:
    void PlayClip(const std::string& name);
    void StopMotion();

    Links _links;
    BlobFamily _family = BlobFamily::Fire;
    int _capacity = 0;
    int _currentBlobsCount = 0;
    std::vector<engine::Ref<Blob>> _blobs;
    // A copy taken when the stand is set up: the save's list may grow when the rewards are granted, and a
    // record of a family not owned yet is not in it at all.
    InventoryFamily _inventoryFamily;
    std::string _lastFillClip;
    engine::TweenHandle _lift, _bob;
    std::vector<engine::TweenHandle> _haptics;
};

}  // namespace Game

#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/BlobFamily.h"
#include "game/data/BlobPhysicsData.h"
#include "game/data/BombSettings.h"

namespace BrannicTools::TouchInput {
struct FingerTouch;
}

namespace Game {

class Blob;
class BlobsPooler;
class FxPooler;
class PlayerFeedbacks;

// The blob thrower at the bottom of the playfield. It holds the blob ready to be thrown (the current blob)
// and the hidden one that follows; while the finger is down the current blob slides to the finger's x (its
// height stays) and the predicted path follows it; lifting the finger throws it straight up with a fixed
// impulse, and half a second later the next blob takes its place. It also applies the squad's upgrades to
// the blobs, guides the tutorial's first throw, and ends a level by exploding every blob or by waiting for
// all of them to come to rest.
//
// Its world position is the throwing line.
class PlayerController : public engine::Cloneable<PlayerController> {
  public:
    using FingerTouch = BrannicTools::TouchInput::FingerTouch;

    static constexpr float kSpawnDelay = 0.5f;
    static constexpr float kFirstPredictionDelay = 0.5f;
    static constexpr float kTutoMergeDelay = 2.f;
    // The tutorial accepts a throw from strictly between target.x and target.x + kFtueWindow.
    static constexpr float kFtueWindow = 0.2f;
    // An upgrade level of 12 makes explosions 12 % larger and stronger.
    static constexpr float kStatRatePerUpgradeLevel = 0.01f;
    // Each end-of-level explosion is delayed by its share of the duration, spread by this much either way.
    static constexpr float kExplodeSpread = 0.2f;
    static constexpr int kSquadSize = 3;

    PlayerController() = default;
    // A copy keeps its settings, not its blobs.
    PlayerController(const PlayerController& other)
        : Cloneable(other), _bombSettings(other._bombSettings), _blobFamilies(other._blobFamilies) {}

    // Raised at every throw.
    engine::Event<> OnBlobThrown;

    void SetPoolers(BlobsPooler* blobsPooler, FxPooler* fxPooler);
    void SetBombSettings(const Game::BombSettings& settings) { _bombSettings = settings; }
    const Game::BombSettings& BombSettings() const { return _bombSettings; }
    void SetPlayerFeedbacks(PlayerFeedbacks* feedbacks);

    // Sets up a level's throwing: the squad's pools, its upgrades, and, when `spawn`, a fresh current and
    // next blob (Fire first in the tutorial, whose first throw aims at targetFtueBlobPosition).
    void Init(std::span<const BlobFamily> families, bool isFtue, glm::vec3 targetFtueBlobPosition,
              bool spawn);
    // The next blob becomes current, while play is on and blobs are left.
    void Spawn();
    // StatRate = the family's upgrade rate, or 0.
    void UpdateStats(Blob& blob) const;

    // Touch handlers, subscribed to the touch manager while the controller is active.
    void OnTouchDown(const FingerTouch& finger);
    void OnTouchHeld(const FingerTouch& finger);
    void OnTouchUp(const FingerTouch& finger);

    Blob* GetPooledBlob(BlobFamily family, int level) const;
    // Every active blob explodes within `duration`: blob i of n after duration / n × i, spread by ±20 %.
    void ExplodeAllBlobs(float duration);
    // Runs `action` once every active blob has come to rest, or once no blob has reported rest for `delay`
    // seconds (after `delay` seconds when there is none). It runs at most once in the controller's life.
    void WaitForAllBlobsToStop(std::function<void()> action, float delay);
    engine::Routine WaitToStopCoroutine(float delay, std::function<void()> action);

    void EnablePrediction();
    void DisablePrediction();
    // Three of the eight families, shuffled by a freshly seeded generator.
    void RandomizeFamilies();

    Blob* CurrentBlob() const { return _currentBlob.get(); }
    Blob* NextBlob() const { return _nextBlob.get(); }
    const BlobPhysicsData& PhysicsData() const { return _blobPhysicsData; }
    const std::vector<BlobFamily>& Families() const { return _blobFamilies; }
    bool IsFtue() const { return _isFtue; }
    glm::vec3 TargetFtueBlobPosition() const { return _targetFtueBlobPosition; }
    bool IsBlobsStopped() const { return _isBlobsStopped; }
    int StoppedBlobs() const { return _stoppedBlobs; }
    BlobsPooler* Pooler() const { return _blobsPooler.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool CanAim(const FingerTouch& finger) const;
    bool IsGameStarted() const;
    // The world x under the finger, through the main camera.
    float FingerX(const FingerTouch& finger) const;
    void MoveCurrentBlobTo(float x);
    void PredictFromCurrentBlob();
    bool InFtueWindow(float x) const;
    BlobFamily RandomSquadFamily() const;
    // One blob reported rest.
    void OnBlobStopped();
    void RunStopAction();
    void ReadUpgrades(std::span<const BlobFamily> families);
    // Gives every blob of the fresh pools the squad's upgrade and the throw's physics data: a blob made by a
    // merge is never thrown, and keeps what its instance holds.
    void PrimePooledBlobs();

    engine::Ref<BlobsPooler> _blobsPooler;
    engine::Ref<FxPooler> _fxPooler;
    Game::BombSettings _bombSettings;
    engine::Ref<PlayerFeedbacks> _playerFeedbacks;
    engine::Ref<Blob> _currentBlob;
    engine::Ref<Blob> _nextBlob;
    BlobPhysicsData _blobPhysicsData;
    std::vector<BlobFamily> _blobFamilies;
    bool _isBlobsStopped = false;
    int _stoppedBlobs = 0;
    float _stopDelay = 0.f;
    int _count = 0;
    bool _isFtue = false;
    glm::vec3 _targetFtueBlobPosition{0.f};
    std::map<BlobFamily, float> _blobsStatUpgradesDictionary;
    std::function<void()> _stopAction;

    engine::ScopedConnection _down, _held, _up;
    bool _registered = false;
};

}  // namespace Game

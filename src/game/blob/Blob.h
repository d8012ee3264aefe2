#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace Game {

class BlobData;
class BlobsPooler;
class FxPooler;

// A blob: a small living bomb with a 2D body, thrown at the enemy and merged with its twin.
//
// So far this holds what the pools build on: the data that picks its pool, the in-use flag that tells a
// free blob from a reserved one, and the pooler registrations. Flight, attraction, merging and its effects
// grow from here.
class Blob : public engine::Cloneable<Blob> {
  public:
    Blob() = default;
    // A copy keeps the template's data, not the pool state.
    Blob(const Blob& other) : Cloneable(other), _blobData(other._blobData) {}

    // Raised when the blob is taken into use (Pooled set to true).
    engine::Event<> OnPooled;

    // In use: reserved by whoever took it from its pool. A free blob has this clear.
    bool Pooled() const { return _pooled; }
    void SetPooled(bool pooled);

    // Family, level and tuning; shared with every blob of that family and level.
    const std::shared_ptr<Game::BlobData>& BlobData() const { return _blobData; }
    void SetBlobData(std::shared_ptr<Game::BlobData> data) { _blobData = std::move(data); }

    void RegisterPooler(BlobsPooler* pooler);
    void RegisterFxPooler(FxPooler* fxPooler);
    BlobsPooler* Pooler() const { return _pooler.get(); }
    FxPooler* EffectsPooler() const { return _fxPooler.get(); }

    // Body mass = BlobData.Mass.
    void UpdateMass();

    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::shared_ptr<Game::BlobData> _blobData;
    engine::Ref<BlobsPooler> _pooler;
    // Kept here until the blob's feedback component, which plays the effects, takes it over.
    engine::Ref<FxPooler> _fxPooler;
    bool _pooled = false;
};

}  // namespace Game

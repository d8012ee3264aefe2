#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace Game {

class Blob;
class BlobData;
class BlobFace;
class FxPooler;

// What a blob shows and plays: its idle bounce once it is taken into use, the swell before an end-of-level
// explosion, the impact effect and sound, and the explosion's effect, haptic pattern and sound.
class BlobFeedbacks : public engine::Cloneable<BlobFeedbacks> {
  public:
    // The name the explosion's swell is played under, whatever clip the blob's data names.
    static constexpr const char* BUMP_CLIP = "Bump";
    // The idle bounce starts within this many (real) seconds, so that blobs taken together do not bounce as
    // one.
    static constexpr float kIdleStartDelayMax = 0.5f;

    BlobFeedbacks() = default;
    // A copy finds the face and clip player of its own tree.
    BlobFeedbacks(const BlobFeedbacks& other) : Cloneable(other) {}

    // Keeps the data and listens to the blob's events.
    void RegisterBlob(Blob* blob, std::shared_ptr<BlobData> data);
    void RegisterFxPooler(FxPooler* fxPooler);
    FxPooler* EffectsPooler() const { return _fxPooler.get(); }
    const std::string& IdleClipName() const { return _idleAnimationClipName; }

    void OnBlobPooled();
    void OnBeforeExplode();
    void OnBlobHit(glm::vec3 position);
    void OnBlobExploded(glm::vec3 position);

    void Awake() override;
    // The clip player's default clip (its first) is the idle bounce.
    void OnEnable() override;

  private:
    engine::Ref<BlobFace> _blobFace;
    engine::Ref<engine::Animation> _animation;
    std::shared_ptr<BlobData> _blobData;
    engine::Ref<FxPooler> _fxPooler;
    std::string _idleAnimationClipName;
};

}  // namespace Game

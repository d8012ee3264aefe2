/*
 * Turns a blob's events into animation, particles, haptics and sound. RegisterBlob stores the data
 * and subscribes; from then on the blob's events run the handlers here, which use the clip player
 * found in Awake and the effects of the pooler given to RegisterFxPooler. A handler that lacks its
 * data, player or pooler leaves out what depends on it.
 */
#include "game/blob/BlobFeedbacks.h"

#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "core/CoroutineService.h"
#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "game/blob/Blob.h"
#include "game/blob/BlobClips.h"
#include "game/blob/BlobFace.h"
#include "game/data/BlobData.h"
#include "game/pools/FxPooler.h"

namespace Game {
namespace {

using BrannicTools::AudioManager::AudioManager;
using BrannicTools::Core::CoroutineService;
using BrannicTools::Core::Haptics;

// The arguments are taken by value because they must outlive the caller across the wait. The
// player is held as a Ref and looked up again afterwards, since it may be gone by then.
engine::Routine PlayAfterRealDelay(engine::Ref<engine::Animation> animation, std::string clip,
                                   float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    if (engine::Animation* player = animation.get(); player && !clip.empty()) player->play(clip);
}

void PlaySound(const std::shared_ptr<BrannicTools::AudioManager::AudioData>& sound) {
    if (sound) AudioManager::Play(sound);
}

// Places a pooled effect and sets it off.
void Fire(engine::ParticleSystem* fx, glm::vec3 position, float degrees) {
    if (!fx) return;
    engine::Transform& transform = fx->transform();
    // Moved before it plays, so that a burst at time 0 starts in the new place and not where the
    // effect was last used.
    transform.setPosition(position);
    transform.setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)));
    fx->object().setActive(true);
    fx->play();
}

}  // namespace

void BlobFeedbacks::Awake() {
    if (!_blobFace) _blobFace = object().getComponentInChildren<BlobFace>(true);
    if (!_animation) _animation = object().getComponentInChildren<engine::Animation>(true);
}

void BlobFeedbacks::OnEnable() {
    const engine::Animation* player = _animation.get();
    if (player && !player->clips().empty()) _idleAnimationClipName = player->clips().front()->name();
}

void BlobFeedbacks::RegisterBlob(Blob* blob, std::shared_ptr<BlobData> data) {
    _blobData = std::move(data);
    if (!blob) return;
    // The handlers capture this, so they are bound to the component's lifetime and not to the
    // blob's.
    const engine::Lifetime life = lifetime();
    blob->OnPooled.add(life, [this] { OnBlobPooled(); });
    blob->OnHit.add(life, [this](glm::vec3 p) { OnBlobHit(p); });
    blob->OnBeforeExplode.add(life, [this] { OnBeforeExplode(); });
    blob->OnExploded.add(life, [this](glm::vec3 p) { OnBlobExploded(p); });
}

void BlobFeedbacks::RegisterFxPooler(FxPooler* fxPooler) {
    _fxPooler = fxPooler;
}

void BlobFeedbacks::OnBlobPooled() {
    if (!_animation) return;
    const float delay = engine().random().range(0.f, kIdleStartDelayMax);
    // Uses the name read in OnEnable; if the player had no clips then, the name may be empty and
    // the routine plays nothing.
    CoroutineService::Start(PlayAfterRealDelay(_animation, _idleAnimationClipName, delay));
}

void BlobFeedbacks::OnBeforeExplode() {
    engine::Animation* player = _animation.get();
    if (!player || !_blobData) return;
    // The clip is added once, and later explosions of a reused blob find it in the player. It is a
    // renamed copy because Find returns a shared clip with a name of its own. If the data names an
    // unknown clip, nothing is added and nothing plays.
    if (!player->clip(BUMP_CLIP))
        if (auto clip = BlobClips::Find(_blobData->ExplodeAnimationClip()))
            player->addClip(BlobClips::Renamed(*clip, BUMP_CLIP));
    if (player->clip(BUMP_CLIP)) player->play(BUMP_CLIP);
}

void BlobFeedbacks::OnBlobHit(glm::vec3 position) {
    if (!_blobData) return;
    // Level 0 is the family's impact effect. Without a pooler the sound still plays.
    if (FxPooler* pooler = _fxPooler.get()) Fire(pooler->GetPooledFx(_blobData->Family(), 0), position, 0.f);
    PlaySound(_blobData->ImpactSfx());
}

void BlobFeedbacks::OnBlobExploded(glm::vec3 position) {
    if (!_blobData) return;
    if (FxPooler* pooler = _fxPooler.get()) {
        // A random turn about the z axis keeps repeated explosions of one family and level from
        // looking the same.
        const auto degrees = static_cast<float>(engine().random().range(0, 360));
        Fire(pooler->GetPooledFx(_blobData->Family(), _blobData->Level()), position, degrees);
    }
    Haptics::PlayHaptic(_blobData->HapticType());
    PlaySound(_blobData->ExplosionSfx());
}

}  // namespace Game

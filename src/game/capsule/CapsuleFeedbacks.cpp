/*
 * Turns the moments of the capsule show into haptics, particles, tweens and clips.
 * RegisterCapsuleManger hooks the handlers to the manager, whose events then drive them: reset,
 * opening, cracks, the wait before the burst, the burst and the reveals. The crack depth is kept
 * in the body's material, under the name CapsuleCracks also reads. The tween handles are shared
 * between handlers, so a handler that starts a tween first kills the one its handle held. Links
 * left unset are skipped.
 */
#include "game/capsule/CapsuleFeedbacks.h"

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animation.h"
#include "game/capsule/CapsuleManager.h"

namespace Game {
namespace {

using BrannicTools::Core::Haptics;

void Play(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->play();
}

void Stop(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->stop();
}

constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 90.f;

}  // namespace

void CapsuleFeedbacks::OnDestroy() {
    StopOwnTweens();
}

// CapsuleManager calls this once, on its first activation. Another call for the same manager would
// subscribe every handler again, and each moment would then play twice.
void CapsuleFeedbacks::RegisterCapsuleManger(CapsuleManager& manager) {
    const engine::Lifetime life = lifetime();
    manager.OnResetCapsule.add(life, [this] { OnResetCapsule(); });
    manager.OnStartOpeningCapsule.add(life, [this] { OnStartOpeningCapsule(); });
    manager.OnCapsuleCracked.add(life, [this](int step) { OnCapsuleCracked(step); });
    manager.OnBeforeCapsuleExplode.add(life, [this](float delay) { OnBeforeCapsuleExplode(delay); });
    manager.OnCapsuleExploded.add(life, [this] { OnCapsuleExploded(); });
    manager.OnPreRevealBombFamily.add(life, [this](bool newFamily) { OnPreRevealBombFamily(newFamily); });
    manager.OnRevealBombFamily.add(life, [this] { OnRevealBombFamily(); });
    manager.OnOpeningFinished.add(life, [this] { OnOpeningFinished(); });
}

// The material is the only store of the value, so without a renderer or material this reads 0 and
// SetCracksIntensity does nothing.
float CapsuleFeedbacks::CracksIntensity() const {
    const engine::MeshRenderer* renderer = _links.capsuleRenderer.get();
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->getFloat(CRACKS_INTENSITY)
                                                  : 0.f;
}

void CapsuleFeedbacks::SetCracksIntensity(float value) const {
    engine::MeshRenderer* renderer = _links.capsuleRenderer.get();
    if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->setFloat(CRACKS_INTENSITY, value);
}

void CapsuleFeedbacks::SetTapFxZ(float z) const {
    engine::ParticleSystem* tap = _links.tapFx.get();
    if (!tap) return;
    glm::vec3 p = tap->transform().localPosition();
    p.z = z;
    tap->transform().setLocalPosition(p);
}

// Killing _scale leaves the scale where the tween had brought it; only the position and rotation
// go back to rest here. OnResetCapsule restores the scale itself.
void CapsuleFeedbacks::StopOwnTweens() {
    StopShakes();
    _cracks.kill();
    _scale.kill();
}

// A shake cut short leaves the model off its place: it goes back to its rest pose, the capsule's origin.
void CapsuleFeedbacks::StopShakes() {
    // Both shakes end before the pose is written, so neither can move the model off its rest pose
    // again.
    _positionShake.kill();
    _rotationShake.kill();
    transform().setLocalPosition(glm::vec3(0.f));
    transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void CapsuleFeedbacks::OnResetCapsule() {
    if (engine::Animation* animation = _links.animation.get()) animation->play(IDLE_CLIP);
    if (engine::MeshRenderer* renderer = _links.capsuleRenderer.get()) renderer->setEnabled(true);
    SetCracksIntensity(0.f);
    for (const auto* fx : {&_links.capsuleFx, &_links.shineFx1, &_links.shineFx2, &_links.glowFx}) Play(*fx);
    SetTapFxZ(kTapFxZ);
    StopOwnTweens();
    // Set after the tweens are killed, so a growth cut short cannot write its own scale over this
    // one.
    transform().setLocalScale(glm::vec3(1.f));
}

void CapsuleFeedbacks::OnStartOpeningCapsule() {
    SetTapFxZ(kTapFxOpeningZ);
}

void CapsuleFeedbacks::OnCapsuleCracked(int step) {
    // A quick second tap can arrive while the first crack still shakes. Going back to rest first
    // makes the new shake start from the origin, not from a displaced pose.
    StopOwnTweens();
    Haptics::PlayHaptic(Haptics::HapticsType::MediumImpact);
    Play(_links.tapFx);
    engine::Transform& own = transform();
    engine::TweenManager& tweens = engine().tweens();
    auto& random = engine().random().generator();
    // The lambdas hold a reference to this object's transform, so the tween is linked to this
    // component's lifetime and must not outlast it.
    _positionShake =
        tweens
            .shake([&own] { return own.localPosition(); }, [&own](glm::vec3 p) { own.setLocalPosition(p); },
                   kCrackSeconds, glm::vec3(0.05f, 0.05f, 0.f), random, kShakeVibrato, kShakeRandomness, true)
            .link(lifetime());
    _rotationShake = tweens
                         .shakeRotation([&own] { return own.localRotation(); },
                                        [&own](glm::quat q) { own.setLocalRotation(q); }, kCrackSeconds,
                                        glm::vec3(10.f), random, kShakeVibrato, kShakeRandomness, true)
                         .link(lifetime());
    const engine::Ref<CapsuleFeedbacks> self(this);
    // Step 0 runs from 0 to 0.2 and step 1 from 0.2 to 0.5, so the second crack starts where the
    // first one ended. A change to one formula needs the matching change in the other to avoid a
    // jump.
    const float from = static_cast<float>(step) * 0.2f;
    const float to = static_cast<float>(step) * 0.3f + 0.2f;
    _cracks = tweens
                  .value(from, to, kCrackSeconds,
                         [self](float value) {
                             if (self) self->SetCracksIntensity(value);
                         })
                  .link(lifetime());
}

// The delay is the manager's wait before the burst, so the shakes and the growth are timed to end
// together with it.
void CapsuleFeedbacks::OnBeforeCapsuleExplode(float delay) {
    Haptics::PlayHaptic(Haptics::HapticsType::MediumImpact);
    Play(_links.tapFx);
    engine::Transform& own = transform();
    engine::TweenManager& tweens = engine().tweens();
    auto& random = engine().random().generator();
    // The shakes and the scale are restarted below. The crack tween is left alone, so the second
    // crack still deepens to its full 0.5 when this tap comes early.
    StopShakes();
    _scale.kill();
    _rotationShake = tweens
                         .shakeRotation([&own] { return own.localRotation(); },
                                        [&own](glm::quat q) { own.setLocalRotation(q); }, delay,
                                        glm::vec3(15.f), random, kShakeVibrato, kShakeRandomness, true)
                         .link(lifetime());
    _positionShake =
        tweens
            .shake([&own] { return own.localPosition(); }, [&own](glm::vec3 p) { own.setLocalPosition(p); },
                   delay, glm::vec3(0.07f, 0.07f, 0.f), random, kShakeVibrato, kShakeRandomness, true)
            .link(lifetime());
    // The growth fills the second half of the wait: with a delay of 0.8 it starts at 0.4 and takes
    // 0.4 to reach 1.2.
    _scale = tweens
                 .to([&own] { return own.localScale(); }, [&own](glm::vec3 s) { own.setLocalScale(s); },
                     glm::vec3(kExplodeScale), delay * 0.5f)
                 .setEase(engine::Ease::Linear)
                 .setDelay(delay * 0.5f)
                 .link(lifetime());
}

// The body's renderer stays enabled here; the first reveal switches it off.
void CapsuleFeedbacks::OnCapsuleExploded() {
    if (engine::Animation* animation = _links.animation.get()) animation->play(EXPLODE_CLIP);
    Haptics::PlayHaptic(Haptics::HapticsType::HeavyImpact);
}

// Raised at the burst and again after each reward, with whether the next reward is special. The
// stop branch therefore ends a vortex started for an earlier reward.
void CapsuleFeedbacks::OnPreRevealBombFamily(bool newFamily) {
    if (newFamily) {
        Play(_links.specialVortexFx);
    } else {
        Stop(_links.specialVortexFx);
    }
}

void CapsuleFeedbacks::OnRevealBombFamily() {
    Haptics::PlayHaptic(Haptics::HapticsType::LightImpact);
    engine::MeshRenderer* renderer = _links.capsuleRenderer.get();
    // The first reveal disables the renderer, so later reveals give only the haptic and do not
    // restart the vortex.
    if (!renderer || !renderer->enabled()) return;
    for (const auto* fx : {&_links.capsuleFx, &_links.shineFx1, &_links.shineFx2}) Stop(*fx);
    renderer->setEnabled(false);
    SetCracksIntensity(0.f);
    Stop(_links.glowFx);
    Play(_links.vortexFx);
}

}  // namespace Game

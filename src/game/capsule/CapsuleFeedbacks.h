#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animation;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace Game {

class CapsuleManager;

// What the capsule show looks and feels like: haptics, shakes of this object (which carries the capsule's
// model), the cracks deepening through the material's "_CracksIntensity", the clips "Idle" and "Explode",
// and the effects of each moment of the show. It only follows the manager's events.
class CapsuleFeedbacks : public engine::Cloneable<CapsuleFeedbacks> {
  public:
    static constexpr const char* CRACKS_INTENSITY = "_CracksIntensity";
    static constexpr const char* IDLE_CLIP = "Idle";
    static constexpr const char* EXPLODE_CLIP = "Explode";
    static constexpr float kTapFxZ = 2.7f;
    static constexpr float kTapFxOpeningZ = 3.3f;
    static constexpr float kCrackSeconds = 0.3f;
    static constexpr float kExplodeScale = 1.2f;

    struct Links {
        engine::Ref<engine::MeshRenderer> capsuleRenderer;
        engine::Ref<engine::Animation> animation;
        engine::Ref<engine::ParticleSystem> tapFx;
        engine::Ref<engine::ParticleSystem> capsuleFx;
        engine::Ref<engine::ParticleSystem> shineFx1;
        engine::Ref<engine::ParticleSystem> shineFx2;
        engine::Ref<engine::ParticleSystem> glowFx;
        engine::Ref<engine::ParticleSystem> vortexFx;
        engine::Ref<engine::ParticleSystem> specialVortexFx;
    };

    CapsuleFeedbacks() = default;
    CapsuleFeedbacks(const CapsuleFeedbacks& other) : Cloneable(other) {}

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // Subscribes the handlers below to the manager's eight events for as long as this lives.
    void RegisterCapsuleManger(CapsuleManager& manager);

    void OnResetCapsule();
    void OnStartOpeningCapsule();
    void OnCapsuleCracked(int step);
    void OnBeforeCapsuleExplode(float delay);
    void OnCapsuleExploded();
    void OnPreRevealBombFamily(bool newFamily);
    void OnRevealBombFamily();
    void OnOpeningFinished() {}

    float CracksIntensity() const;

    void OnDestroy() override;

  private:
    void SetCracksIntensity(float value) const;
    void SetTapFxZ(float z) const;
    void StopOwnTweens();
    void StopShakes();

    Links _links;
    engine::TweenHandle _positionShake, _rotationShake, _cracks, _scale;
};

}  // namespace Game

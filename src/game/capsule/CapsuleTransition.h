#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

// The full-screen flash that carries the player from the level into the capsule area: a veil over the whole
// screen fades in, the view switches to the capsule camera behind it, and it fades out again. Raises
// OnTransitionEnd once the capsule area is in plain view. Runs on the unscaled clock.
class CapsuleTransition : public engine::Cloneable<CapsuleTransition> {
  public:
    static constexpr float kCoverSeconds = 0.25f;
    static constexpr float kUncoverSeconds = 0.4f;

    CapsuleTransition() = default;
    CapsuleTransition(const CapsuleTransition& other) : Cloneable(other) {}

    // The veil: an alpha group over the whole screen on this object or below it.
    void SetVeil(engine::CanvasGroup* veil) { _veil = veil; }

    engine::Event<> OnTransitionEnd;

    // Shows this object and runs the flash.
    void Play();
    bool IsPlaying() const { return _playing; }

    void OnDestroy() override;

  private:
    void Uncover();

    engine::Ref<engine::CanvasGroup> _veil;
    engine::TweenHandle _fade;
    bool _playing = false;
};

}  // namespace Game

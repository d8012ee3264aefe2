#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Game::UI {

// A counter that swells in a steady beat while its number runs, and settles back to its own size when told
// to stop. Unscaled time, like every screen animation.
class CounterBump : public engine::Cloneable<CounterBump> {
  public:
    static constexpr float kBeatSeconds = 0.25f;
    static constexpr float kSwell = 0.18f;

    CounterBump() = default;
    CounterBump(const CounterBump& other) : Cloneable(other) {}

    void Play();
    void Stop();
    bool IsPlaying() const { return _beat.isAlive(); }

    void OnDisable() override { Stop(); }
    void OnDestroy() override { _beat.kill(); }

  private:
    engine::TweenHandle _beat;
};

}  // namespace Game::UI

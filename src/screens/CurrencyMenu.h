#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "menus/MenuInstance.h"

namespace engine {
class Text;
}
namespace BrannicTools::Menus::Animations {
class AnimationPlayer;
}

namespace Game::UI {

class UiParticles;

// The coin counter: coins burst in and the figure counts up with a bump when coins are won, and burst out
// when they are spent. Nothing in the game feeds it yet (there is no saved currency); it is ready for a shop.
class CurrencyMenu : public BrannicTools::Menus::MenuInstance<CurrencyMenu> {
  public:
    using Callback = std::function<void()>;

    // Particles per coin and second, and how long an effect emits before it lets its particles finish.
    static constexpr float kParticlesPerCoin = 2.f;
    static constexpr float kFxEmitSeconds = 0.5f;
    // The coins take this long to reach the counter, which then counts for kCountSeconds.
    static constexpr float kCountDelay = 0.9f;
    static constexpr float kCountSeconds = 1.f;

    // Authored links.
    engine::Ref<engine::Text> _coinsCount;
    engine::Ref<BrannicTools::Menus::Animations::AnimationPlayer> _coinsBumpAnimationPlayer;
    engine::Ref<UiParticles> _coinsFx;
    engine::Ref<UiParticles> _coinsSpentFx;

    void PlayCoinsAnimation(int oldAmount, int newAmount);
    void CoinsTextUpdate(int oldAmount, int newAmount);
    // onComplete runs once the spent coins' last particle has finished.
    void PlaySpendCurrencyAnimation(int price, Callback onComplete);
    // The capsule show that spends and wins coins; only kept.
    void RegisterCapsuleManager(engine::Component* manager) { _capsuleManager = manager; }
    engine::Component* CapsuleManager() const { return _capsuleManager.get(); }
    void Init() {}

  private:
    void PlayBump();
    void StopBump();
    void PlayFx(UiParticles* fx, float ratePerSecond);
    engine::Routine FinishWhenSpent(engine::Ref<UiParticles> fx, Callback onComplete);

    engine::Ref<engine::Component> _capsuleManager;
    engine::TweenHandle _countTween;
};

}  // namespace Game::UI

/*
 * Animates gains and spends on a coin counter. A gain starts a particle burst; after a delay the
 * bump and a number tween start together, and the tween's completion stops the bump. A spend
 * starts bump and burst at once and leaves the caller's callback to a routine that waits for the
 * particles.
 */
#include "screens/CurrencyMenu.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "menus/animations/AnimationPlayer.h"
#include "screens/UiParticles.h"

namespace Game::UI {

void CurrencyMenu::PlayBump() {
    if (auto* bump = _coinsBumpAnimationPlayer.get()) bump->Play();
}

void CurrencyMenu::StopBump() {
    if (auto* bump = _coinsBumpAnimationPlayer.get()) bump->Stop();
}

void CurrencyMenu::PlayFx(UiParticles* fx, float ratePerSecond) {
    if (!fx) return;
    // A gain of 5 coins gives 2 * 5 = 10 particles per second; a falling amount gives 0 instead of
    // a negative rate.
    fx->settings.ratePerSecond = std::max(ratePerSecond, 0.f);
    fx->Play();
    // The effect stands for a handful of coins, not a fountain: it stops emitting on its own.
    const engine::Ref<UiParticles> effect(fx);
    engine()
        .tweens()
        .delayedCall(kFxEmitSeconds,
                     [effect] {
                         if (effect) effect->Stop();
                     })
        .setUpdate(true)
        .link(fx->lifetime());
}

void CurrencyMenu::PlayCoinsAnimation(int oldAmount, int newAmount) {
    PlayFx(_coinsFx.get(), kParticlesPerCoin * static_cast<float>(newAmount - oldAmount));
    const engine::Ref<CurrencyMenu> self(this);
    engine()
        .tweens()
        .delayedCall(kCountDelay,
                     [self, oldAmount, newAmount] {
                         if (!self) return;
                         self->PlayBump();
                         self->CoinsTextUpdate(oldAmount, newAmount);
                     })
        .setUpdate(true)
        .link(lifetime());
}

void CurrencyMenu::CoinsTextUpdate(int oldAmount, int newAmount) {
    // A newer count replaces the running one; otherwise two tweens would write different numbers
    // to the same text.
    _countTween.kill();
    const engine::Ref<engine::Text> text(_coinsCount);
    const engine::Ref<CurrencyMenu> self(this);
    _countTween = engine()
                      .tweens()
                      .value(static_cast<float>(oldAmount), static_cast<float>(newAmount), kCountSeconds,
                             [text](float value) {
                                 // Rounding keeps a float such as 99.9999 from showing as 99.
                                 if (text)
                                     text->setText(std::to_string(static_cast<int>(std::lround(value))));
                             })
                      .setEase(engine::Ease::Linear)
                      .onComplete([self] {
                          if (self) self->StopBump();
                      })
                      .link(lifetime());
}

void CurrencyMenu::PlaySpendCurrencyAnimation(int price, Callback onComplete) {
    PlayBump();
    UiParticles* fx = _coinsSpentFx.get();
    if (!fx) {
        // Without an effect there is nothing to wait for, so the callback runs before this method
        // returns.
        if (onComplete) onComplete();
        return;
    }
    PlayFx(fx, kParticlesPerCoin * static_cast<float>(price));
    startRoutine(FinishWhenSpent(engine::Ref<UiParticles>(fx), std::move(onComplete)));
}

engine::Routine CurrencyMenu::FinishWhenSpent(engine::Ref<UiParticles> fx, Callback onComplete) {
    // Emission ends before the last particles do, so both are checked. A destroyed effect also
    // ends the wait, and the callback still runs.
    co_await engine::WaitUntil{[fx] { return !fx || (!fx->IsPlaying() && fx->AliveCount() == 0); }};
    if (onComplete) onComplete();
}

}  // namespace Game::UI

/*
 * Animates an image's fill from empty and works out what fraction of a cost is covered. The two
 * are independent: Animate passes its target on without clamping, while Fraction gives a value
 * already in range.
 */
#include "screens/BarFill.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace Game::UI {

void BarFill::Animate(engine::Image* bar, float fill, float delay, float seconds) {
    if (!bar) return;
    engine::TweenManager& tweens = bar->engine().tweens();
    tweens.killByTarget(bar);
    // Emptied before the tween is made, so the bar does not show its old fill during the delay.
    bar->setFillAmount(0.f);
    const engine::Ref<engine::Image> target(bar);
    tweens
        .to([target] { return target ? target->fillAmount() : 0.f; },
            [target](float value) {
                if (target) target->setFillAmount(value);
            },
            fill, seconds)
        .setDelay(delay)
        .setEase(engine::Ease::OutCubic)
        .setUpdate(true)
        .setTarget(bar)
        .link(bar->lifetime());
}

float BarFill::Fraction(int upgradable, int cost) {
    if (cost <= 0) return 1.f;
    // Casting first avoids integer division: 15 of 60 gives 0.25, not 0. A surplus such as 90 of
    // 60 stops at 1.
    return std::clamp(static_cast<float>(upgradable) / static_cast<float>(cost), 0.f, 1.f);
}

}  // namespace Game::UI

#include "screens/AnchoredMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

engine::TweenHandle AnchoredMove::ToY(engine::RectTransform* rect, float y, float seconds,
                                      engine::Ease ease) {
    if (!rect) return {};
    engine::TweenManager& tweens = rect->engine().tweens();
    tweens.killByTarget(rect);
    const engine::Ref<engine::RectTransform> target(rect);
    return tweens
        .to([target] { return target ? target->anchoredPosition().y : 0.f; },
            [target](float value) {
                if (target) target->setAnchoredPosition({target->anchoredPosition().x, value});
            },
            y, seconds)
        .setEase(ease)
        .setUpdate(true)
        .setTarget(rect)
        .link(rect->lifetime());
}

engine::TweenHandle AnchoredMove::ToX(engine::RectTransform* rect, float x, float seconds,
                                      engine::Ease ease) {
    if (!rect) return {};
    engine::TweenManager& tweens = rect->engine().tweens();
    tweens.killByTarget(rect);
    const engine::Ref<engine::RectTransform> target(rect);
    return tweens
        .to([target] { return target ? target->anchoredPosition().x : 0.f; },
            [target](float value) {
                if (target) target->setAnchoredPosition({value, target->anchoredPosition().y});
            },
            x, seconds)
        .setEase(ease)
        .setUpdate(true)
        .setTarget(rect)
        .link(rect->lifetime());
}

}  // namespace Game::UI

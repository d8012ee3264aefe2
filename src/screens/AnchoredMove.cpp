/*
 * Tweens one coordinate of a rectangle's anchored position. ToX and ToY only choose the axis;
 * Along ends the running tween, then builds one that starts from the current position. A null
 * rectangle yields an empty handle.
 */
#include "screens/AnchoredMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

engine::TweenHandle AnchoredMove::ToY(engine::RectTransform* rect, float y, float seconds,
                                      engine::Ease ease) {
    return Along(rect, 1, y, seconds, ease);
}

engine::TweenHandle AnchoredMove::ToX(engine::RectTransform* rect, float x, float seconds,
                                      engine::Ease ease) {
    return Along(rect, 0, x, seconds, ease);
}

engine::TweenHandle AnchoredMove::Along(engine::RectTransform* rect, int axis, float to, float seconds,
                                        engine::Ease ease) {
    if (!rect) return {};
    engine::TweenManager& tweens = rect->engine().tweens();
    // Both axes share the rectangle as tween target, so starting ToX also ends a ToY still running
    // on it.
    tweens.killByTarget(rect);
    // The callbacks run on later frames, so they hold a Ref they can test instead of the raw
    // pointer, which could dangle.
    const engine::Ref<engine::RectTransform> target(rect);
    return tweens
        .to([target, axis] { return target ? target->anchoredPosition()[axis] : 0.f; },
            [target, axis](float value) {
                if (!target) return;
                glm::vec2 position = target->anchoredPosition();
                position[axis] = value;
                target->setAnchoredPosition(position);
            },
            to, seconds)
        .setEase(ease)
        .setUpdate(true)
        .setTarget(rect)
        .link(rect->lifetime());
}

}  // namespace Game::UI

/*
 * Slides the body between two positions that are turned from body sizes into anchored positions,
 * either over time or in one jump.
 */
#include "menus/transitions/Move.h"

#include "engine/ui/RectTransform.h"

namespace BrannicTools::Menus::Transitions {

void Move::Play(Menu* menu, Callback callback) const {
    PlayTransition(menu, Moving(BodyRect(menu), _duration, _from, _to, _curve, std::move(callback)));
}

void Move::SetToFrom(Menu* menu) const {
    StopTransition(menu);
    if (engine::RectTransform* rect = BodyRect(menu)) rect->setAnchoredPosition(InBodyUnits(*rect, _from));
}

void Move::SetToTo(Menu* menu) const {
    StopTransition(menu);
    if (engine::RectTransform* rect = BodyRect(menu)) rect->setAnchoredPosition(InBodyUnits(*rect, _to));
}

glm::vec2 Move::InBodyUnits(const engine::RectTransform& rect, glm::vec2 position) {
    const glm::vec2 size = rect.size();
    // For a 400 by 300 rectangle, (0, -1) becomes (0, -300).
    return {position.x * size.x, position.y * size.y};
}

engine::Routine Move::Moving(engine::Ref<engine::RectTransform> rect, float duration, glm::vec2 from,
                             glm::vec2 to, engine::AnimationCurve curve, Callback onEnd) {
    const double start = Now();
    glm::vec2 startPosition{0.f}, endPosition{0.f};
    if (rect) {
        // Both ends are measured once, so a resize during the slide does not change its path.
        startPosition = InBodyUnits(*rect, from);
        endPosition = InBodyUnits(*rect, to);
        rect->setAnchoredPosition(startPosition);
    }
    while (true) {
        const double now = Now();
        if (now >= start + duration) break;
        const float t = Shape(curve, static_cast<float>((now - start) / duration));
        // t is not clamped: from y = -300 to 0, a curve value of 1.1 gives -300 + 300 * 1.1 = 30,
        // past the end.
        if (rect) rect->setAnchoredPosition(startPosition + (endPosition - startPosition) * t);
        co_await engine::NextFrame{};
    }
    if (rect) rect->setAnchoredPosition(endPosition);
    // Runs even if the rectangle has gone in the meantime, so the caller is not left waiting.
    if (onEnd) onEnd();
}

}  // namespace BrannicTools::Menus::Transitions

/*
 * Drives the alpha of the body's group from a clock, one step a frame, with jumps to either end
 * that first stop a running fade.
 */
#include "menus/transitions/Fade.h"

#include "engine/ui/CanvasGroup.h"

namespace BrannicTools::Menus::Transitions {

void Fade::Play(Menu* menu, Callback callback) const {
    PlayTransition(menu,
                   Fading(BodyGroup(menu), _duration, _fromAlpha, _toAlpha, _curve, std::move(callback)));
}

void Fade::SetToFrom(Menu* menu) const {
    // Stopped first, or a running fade would overwrite this alpha on its next frame.
    StopTransition(menu);
    if (engine::CanvasGroup* group = BodyGroup(menu)) group->setAlpha(_fromAlpha);
}

void Fade::SetToTo(Menu* menu) const {
    StopTransition(menu);
    if (engine::CanvasGroup* group = BodyGroup(menu)) group->setAlpha(_toAlpha);
}

engine::Routine Fade::Fading(engine::Ref<engine::CanvasGroup> canvasGroup, float duration, float from,
                             float to, engine::AnimationCurve curve, Callback onEnd) {
    const double start = Now();
    if (canvasGroup) canvasGroup->setAlpha(from);
    while (true) {
        const double now = Now();
        // Tested before the division, so a zero duration goes straight to the final alpha.
        if (now >= start + duration) break;
        const float t = Shape(curve, static_cast<float>((now - start) / duration));
        // From 0.2 to 0.8 with t = 0.4 gives 0.2 + 0.4 * 0.6 = 0.44.
        if (canvasGroup) canvasGroup->setAlpha(from + Clamp01(t) * (to - from));
        co_await engine::NextFrame{};
    }
    if (canvasGroup) canvasGroup->setAlpha(to);
    if (onEnd) onEnd();
}

}  // namespace BrannicTools::Menus::Transitions

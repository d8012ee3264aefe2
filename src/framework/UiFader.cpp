/*
 * Animates a canvas group's alpha between 0 and 1 with one routine at a time. A new close or open
 * first stops the running fade, whose end callback is then not called. Setup has to supply the
 * group, since alpha writes without one do nothing.
 */
#include "framework/UiFader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace BrannicFramework {

void UiFader::Setup(engine::CanvasGroup* group, engine::Image* background, const engine::Color& color,
                    float closeDuration, float openDuration) {
    _group = group;
    _background = background;
    if (background) background->setColor(color);
    _closeDuration = closeDuration;
    _openDuration = openDuration;
}

float UiFader::Alpha() const {
    const engine::CanvasGroup* group = _group.get();
    return group ? group->alpha() : 0.f;
}

void UiFader::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _group.get()) group->setAlpha(alpha);
}

void UiFader::StopFade() {
    if (_fade) stopRoutine(_fade);
    _fade = {};
}

void UiFader::Close(const engine::AnimationCurve& curve, std::function<void()> onEnd) {
    // A finished open leaves this object inactive, so it is switched on before the routine starts.
    object().setActive(true);
    StopFade();
    _fade = startRoutine(Fade(curve, _closeDuration, true, std::move(onEnd)));
}

void UiFader::Open(const engine::AnimationCurve& curve, std::function<void()> onEnd) {
    StopFade();
    // An open of a fader that is not showing still reports its end, or the transition would hang.
    if (!object().activeInHierarchy()) {
        SetAlpha(0.f);
        if (onEnd) onEnd();
        return;
    }
    _fade = startRoutine(Fade(curve, _openDuration, false, std::move(onEnd)));
}

void UiFader::CloseInstantly() {
    object().setActive(true);
    StopFade();
    SetAlpha(1.f);
}

engine::Routine UiFader::Fade(engine::AnimationCurve curve, float duration, bool fadeIn,
                              std::function<void()> onEnd) {
    SetAlpha(fadeIn ? 0.f : 1.f);
    float elapsed = 0.f;
    // Unscaled time keeps the fade independent of the time scale. With a duration of 0.5 and 0.1
    // elapsed, progress is 0.2, so a linear curve gives alpha 0.2 when closing and 0.8 when
    // opening. A zero duration skips the loop and its division.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine().time().unscaledDeltaTime();
        const float shaped = curve.evaluate(std::min(elapsed / duration, 1.f));
        SetAlpha(std::clamp(fadeIn ? shaped : 1.f - shaped, 0.f, 1.f));
    }
    SetAlpha(fadeIn ? 1.f : 0.f);
    // Cleared before the callback: if onEnd starts another fade, StopFade must not find this
    // routine, which is still running.
    _fade = {};
    if (onEnd) onEnd();
    if (!fadeIn) object().setActive(false);
}

}  // namespace BrannicFramework

/*
 * Animates a rectangle between its full size and zero, where zero means covered. One routine runs
 * at a time: a new close or open stops the current one, and the stopped one's end callback is not
 * called. Setup has to come first, because the full size starts at zero and an animation would
 * then have no distance to cover.
 */
#include "framework/UiSizeAnimator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace BrannicFramework {

void UiSizeAnimator::Setup(engine::RectTransform* rect, engine::Image* background, engine::Image* spriteImage,
                           const std::string& sprite, const engine::Color& color, const glm::vec2& fullSize,
                           float closeDuration, float openDuration) {
    _rect = rect;
    _background = background;
    _spriteImage = spriteImage;
    if (background) background->setColor(color);
    if (spriteImage) {
        spriteImage->setSprite(sprite);
        spriteImage->setColor(color);
    }
    _fullSize = fullSize;
    _closeDuration = closeDuration;
    _openDuration = openDuration;
}

glm::vec2 UiSizeAnimator::Size() const {
    const engine::RectTransform* rect = _rect.get();
    return rect ? rect->sizeDelta() : glm::vec2(0.f);
}

void UiSizeAnimator::SetSize(const glm::vec2& size) {
    if (engine::RectTransform* rect = _rect.get()) rect->setSizeDelta(size);
}

void UiSizeAnimator::StopAnimation() {
    if (_routine) stopRoutine(_routine);
    _routine = {};
}

void UiSizeAnimator::Close(const engine::AnimationCurve& curve, std::function<void()> onEnd) {
    object().setActive(true);
    StopAnimation();
    _routine = startRoutine(Animate(curve, _closeDuration, true, std::move(onEnd)));
}

void UiSizeAnimator::Open(const engine::AnimationCurve& curve, std::function<void()> onEnd) {
    StopAnimation();
    // With the object inactive there is nothing to animate, so the end is reported at once and the
    // waiting transition can go on. The size is left as it was.
    if (!object().activeInHierarchy()) {
        if (onEnd) onEnd();
        return;
    }
    _routine = startRoutine(Animate(curve, _openDuration, false, std::move(onEnd)));
}

void UiSizeAnimator::CloseInstantly() {
    object().setActive(true);
    StopAnimation();
    SetSize({0.f, 0.f});
}

engine::Routine UiSizeAnimator::Animate(engine::AnimationCurve curve, float duration, bool closing,
                                        std::function<void()> onEnd) {
    const glm::vec2 from = closing ? _fullSize : glm::vec2(0.f);
    const glm::vec2 to = closing ? glm::vec2(0.f) : _fullSize;
    SetSize(from);
    float elapsed = 0.f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine().time().unscaledDeltaTime();
        // Only the progress is capped at 1, not the curve's result. For a full width of 1000, a
        // curve value of 0.25 gives 750 when closing and 250 when opening; a value of 1.1 when
        // closing gives -100.
        SetSize(from + (to - from) * curve.evaluate(std::min(elapsed / duration, 1.f)));
    }
    // Both ends leave the mask at nothing: covered after a close, and about to be switched off after an open.
    SetSize({0.f, 0.f});
    // Forgotten before the callback, so that a Close or Open called from onEnd does not stop the
    // routine it is being called from.
    _routine = {};
    if (onEnd) onEnd();
    if (!closing) object().setActive(false);
}

}  // namespace BrannicFramework

/*
 * Runs a fade and a scale from one clock, each within its own time window, and ends with the
 * longer one. Stopping comes before the jumps to either end, so that a running pop cannot undo
 * them.
 */
#include "menus/transitions/Pop.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "menus/Body.h"

namespace BrannicTools::Menus::Transitions {

float Pop::PopProperties::TotalDuration() const {
    // The longer channel decides; the shorter one holds its end value until then.
    return std::max(FadeDelay + FadeDuration, ScaleDelay + ScaleDuration);
}

void Pop::Play(Menu* menu, Callback callback) const {
    PlayTransition(menu, Poping(BodyOf(menu), _popProperties, std::move(callback)));
}

void Pop::SetToFrom(Menu* menu) const {
    StopTransition(menu);
    if (engine::Transform* transform = BodyTransform(menu))
        transform->setLocalScale(_popProperties.FromScale);
    if (engine::CanvasGroup* group = BodyGroup(menu)) group->setAlpha(_popProperties.FromAlpha);
}

void Pop::SetToTo(Menu* menu) const {
    StopTransition(menu);
    if (engine::Transform* transform = BodyTransform(menu)) transform->setLocalScale(_popProperties.ToScale);
    if (engine::CanvasGroup* group = BodyGroup(menu)) group->setAlpha(_popProperties.ToAlpha);
}

engine::Routine Pop::Poping(engine::Ref<Body> body, PopProperties p, Callback onEnd) {
    const double start = Now();
    const double fadeStart = start + p.FadeDelay;
    const double scaleStart = start + p.ScaleDelay;
    const double end = start + p.TotalDuration();
    // Capturing body by reference is sound across suspensions because the parameter lives in the
    // coroutine's own frame. The group is looked up again on each call, and a missing body or
    // group is skipped.
    const auto setAlpha = [&body](float alpha) {
        if (engine::CanvasGroup* group = body ? body->CanvasGroup() : nullptr) group->setAlpha(alpha);
    };
    const auto setScale = [&body](const glm::vec3& scale) {
        if (body) body->transform().setLocalScale(scale);
    };
    setAlpha(p.FromAlpha);
    setScale(p.FromScale);
    while (true) {
        const double now = Now();
        if (now >= end) break;
        if (now >= fadeStart) {
            if (now < fadeStart + p.FadeDuration) {
                const float t = Shape(p.FadeCurve, static_cast<float>((now - fadeStart) / p.FadeDuration));
                setAlpha(p.FromAlpha + Clamp01(t) * (p.ToAlpha - p.FromAlpha));
            } else {
                setAlpha(p.ToAlpha);
            }
        }
        if (now >= scaleStart) {
            if (now < scaleStart + p.ScaleDuration) {
                // With delay 0.1 and duration 0.25, a frame 0.2 after the start gives (0.2 - 0.1)
                // / 0.25 = 0.4 as input to the curve.
                const float t = Shape(p.ScaleCurve, static_cast<float>((now - scaleStart) / p.ScaleDuration));
                // Unlike the alpha, the scale is not clamped: from 0.5 to 1, a curve value of 1.2
                // gives 1.1, which lets the body swell past its final size.
                setScale(p.FromScale + (p.ToScale - p.FromScale) * t);
            } else {
                setScale(p.ToScale);
            }
        }
        co_await engine::NextFrame{};
    }
    // Sets the exact end values, which is also all that a pop with zero total time does after its
    // start values.
    setAlpha(p.ToAlpha);
    setScale(p.ToScale);
    if (onEnd) onEnd();
}

}  // namespace BrannicTools::Menus::Transitions

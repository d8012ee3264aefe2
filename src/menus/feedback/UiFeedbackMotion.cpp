/*
 * Drives one floating feedback object frame by frame from a start point to that start plus a
 * drift, then reports the end. The two public forms differ only in the function they hand to Move:
 * one yields a constant point, the other reads a followed object again on each call. Move prepares
 * anchors, place and alpha, loops on unscaled time and lands on the exact end before the
 * callbacks. Its place and alpha writes first compare the object's showing number, so a motion
 * that outlives its showing leaves the object alone.
 */
#include "menus/feedback/UiFeedbackMotion.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/feedback/UiFeedback.h"
#include "menus/feedback/UiFeedbackObject.h"

namespace BrannicTools::Menus::Animations {

namespace {

// Moves from `from` towards `to` by at most maxStep (reaching it when closer).
glm::vec2 StepTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
    const glm::vec2 delta = to - from;
    const float distance = glm::length(delta);
    // The zero test matters when maxStep is negative: without it two equal points would reach the
    // division by distance.
    if (distance <= maxStep || distance == 0.f) return to;
    return from + delta * (maxStep / distance);
}

// Where the start point is this frame: fixed, or the followed object's place on the layer.
using StartPoint = std::function<glm::vec2()>;

engine::Routine Move(engine::Ref<UiFeedback> layer, engine::Ref<UiFeedbackObject> feedbackObject,
                     UiFeedbackDataPtr data, StartPoint startPoint, std::function<void()> onEnd) {
    if (!layer || !feedbackObject || !data) co_return;
    const std::uint64_t showing = feedbackObject->Showing();
    // Still the showing this motion was started for: a cleared object may have been reused since.
    const auto ours = [&] { return feedbackObject && feedbackObject->Showing() == showing; };
    // Read once, so a layer resized during the motion is still clamped against its old size.
    const glm::vec2 size = layer->Size();
    engine::RectTransform* rect = feedbackObject->RectTransform();
    const auto place = [&](glm::vec2 p) {
        if (rect && ours()) rect->setAnchoredPosition(p);
    };
    const auto clamp = [&](glm::vec2 p) {
        return data->FollowInScreen && rect ? UiFeedbackMotion::ClampInside(p, *rect, size) : p;
    };
    const auto setAlpha = [&](float alpha) {
        if (!ours()) return;
        if (engine::CanvasGroup* group = feedbackObject->CanvasGroup()) group->setAlpha(alpha);
    };

    if (rect) rect->setAnchors({0.f, 0.f}, {0.f, 0.f});
    const glm::vec2 drift = data->Velocity * data->Duration;
    place(clamp(startPoint()));
    setAlpha(1.f);
    // With Duration 2 and FadeOutDuration 0.5 the fade starts at 1.5, and at 1.75 alpha is 1 -
    // 0.25 / 0.5 = 0.5. Without a fade the start is infinite, so the test in the loop never
    // passes.
    const float fadeStart = data->HasFadeOut() ? std::max(0.f, data->Duration - data->FadeOutDuration)
                                               : std::numeric_limits<float>::infinity();
    engine::Engine& engine = engine::Engine::current();
    float elapsed = 0.f;
    while (elapsed < data->Duration) {
        co_await engine::NextFrame{};
        // A layer that goes away ends the motion here, without either callback.
        if (!layer) co_return;
        const float dt = engine.time().unscaledDeltaTime();
        // Uses the time before this frame's dt is added, so the first pass evaluates 0 and no pass
        // reaches 1.
        const float u = elapsed / data->Duration;
        const float k = data->HasMoveCurve() ? data->MoveCurve->evaluate(u) : std::clamp(u, 0.f, 1.f);
        const glm::vec2 target = startPoint() + drift * k;
        if (rect && ours())
            place(clamp(StepTowards(rect->anchoredPosition(), target, data->MaxFollowSpeed * dt)));
        if (elapsed >= fadeStart) setAlpha(1.f - (elapsed - fadeStart) / data->FadeOutDuration);
        elapsed += dt;
    }
    // The loop's last step falls short of Duration, so full transparency and the end point are
    // both set explicitly. The final placement ignores MaxFollowSpeed and covers whatever distance
    // the chase still lagged.
    if (data->HasFadeOut()) setAlpha(0.f);
    place(clamp(startPoint() + drift));
    if (onEnd) onEnd();
    // Checked after onEnd, because that callback may itself clear or reuse the object.
    if (ours()) feedbackObject->OnEnd.invoke(feedbackObject.get());
}

}  // namespace

// The allowed range of the pivot point depends on the pivot: for a layer 1000 wide and a rectangle
// 200 wide, a pivot of 0.5 gives 100 to 900 and a pivot of 0 gives 0 to 800.
glm::vec2 UiFeedbackMotion::ClampInside(glm::vec2 point, const engine::RectTransform& rect, glm::vec2 layer) {
    const glm::vec2 pivot = rect.pivot();
    const glm::vec2 size = rect.size();
    const glm::vec2 low = pivot * size;
    const glm::vec2 high = layer - (glm::vec2(1.f) - pivot) * size;
    // An object larger than the layer keeps to its low edge.
    return {std::clamp(point.x, low.x, std::max(low.x, high.x)),
            std::clamp(point.y, low.y, std::max(low.y, high.y))};
}

engine::Routine UiFeedbackMotion::Fixed(engine::Ref<UiFeedback> layer,
                                        engine::Ref<UiFeedbackObject> feedbackObject, UiFeedbackDataPtr data,
                                        glm::vec2 start, Callback onEnd) {
    return Move(
        std::move(layer), std::move(feedbackObject), std::move(data), [start] { return start; },
        std::move(onEnd));
}

engine::Routine UiFeedbackMotion::Following(engine::Ref<UiFeedback> layer,
                                            engine::Ref<UiFeedbackObject> feedbackObject,
                                            UiFeedbackDataPtr data, engine::Ref<engine::Object> follow,
                                            engine::Ref<engine::Camera> camera, Callback onEnd) {
    // A followed object that is gone leaves the start where it last was.
    auto last = std::make_shared<glm::vec2>(0.f);
    // The layer is captured by copy because it is moved into Move below. The lambda is not
    // mutable, so it remembers the last point through the shared pointer, which starts at (0, 0)
    // if the object is gone before the first reading.
    StartPoint start = [layer, follow, camera, last] {
        if (layer && follow) *last = layer->GetPosition(follow->transform().position(), camera.get());
        return *last;
    };
    return Move(std::move(layer), std::move(feedbackObject), std::move(data), std::move(start),
                std::move(onEnd));
}

}  // namespace BrannicTools::Menus::Animations

/*
 * Runs a fade and a slide from one clock and ends when the later of the two is over. Each frame
 * compares the time with each channel's own start and end. The jumps to either end stop a running
 * transition and then set both channels.
 */
#include "menus/transitions/MoveAndFade.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/Body.h"
#include "menus/transitions/Move.h"

namespace BrannicTools::Menus::Transitions {

float MoveAndFade::MoveFadeProperties::TotalDuration() const {
    // A fade with delay 0.1 and duration 0.25 ends at 0.35; a move with no delay and duration 0.5
    // ends at 0.5, so the total is 0.5.
    return std::max(FadeDelay + FadeDuration, MoveDelay + MoveDuration);
}

void MoveAndFade::Play(Menu* menu, Callback callback) const {
    PlayTransition(menu, MoveAndFading(BodyOf(menu), _moveFadeProperties, std::move(callback)));
}

void MoveAndFade::SetToFrom(Menu* menu) const {
    StopTransition(menu);
    if (engine::RectTransform* rect = BodyRect(menu))
        rect->setAnchoredPosition(Move::InBodyUnits(*rect, _moveFadeProperties.FromPosition));
    if (engine::CanvasGroup* group = BodyGroup(menu)) group->setAlpha(_moveFadeProperties.FromAlpha);
}

void MoveAndFade::SetToTo(Menu* menu) const {
    StopTransition(menu);
    if (engine::RectTransform* rect = BodyRect(menu))
        rect->setAnchoredPosition(Move::InBodyUnits(*rect, _moveFadeProperties.ToPosition));
    if (engine::CanvasGroup* group = BodyGroup(menu)) group->setAlpha(_moveFadeProperties.ToAlpha);
}

engine::Routine MoveAndFade::MoveAndFading(engine::Ref<Body> body, MoveFadeProperties p, Callback onEnd) {
    const double start = Now();
    const double fadeStart = start + p.FadeDelay;
    const double moveStart = start + p.MoveDelay;
    const double end = start + p.TotalDuration();
    // Both parts are looked up once and kept as references that are tested before use. Without a
    // body the routine still waits the full time and calls onEnd.
    engine::Ref<engine::RectTransform> rect = body ? body->RectTransform() : nullptr;
    engine::Ref<engine::CanvasGroup> group = body ? body->CanvasGroup() : nullptr;
    glm::vec2 from{0.f}, to{0.f};
    if (rect) {
        from = Move::InBodyUnits(*rect, p.FromPosition);
        to = Move::InBodyUnits(*rect, p.ToPosition);
        // The first placement also brings the body back to depth 0.
        rect->setAnchoredPosition3D(glm::vec3(from, 0.f));
    }
    if (group) group->setAlpha(p.FromAlpha);
    while (true) {
        const double now = Now();
        if (now >= end) break;
        if (now >= fadeStart && group) {
            // Before its delay is over a channel keeps the value set above. With a zero duration
            // this test fails at once, so the division is never reached and the alpha jumps to its
            // end value.
            if (now < fadeStart + p.FadeDuration) {
                const float t = Shape(p.FadeCurve, static_cast<float>((now - fadeStart) / p.FadeDuration));
                group->setAlpha(p.FromAlpha + Clamp01(t) * (p.ToAlpha - p.FromAlpha));
            } else {
                group->setAlpha(p.ToAlpha);
            }
        }
        if (now >= moveStart && rect) {
            if (now < moveStart + p.MoveDuration) {
                const float t = Shape(p.MoveCurve, static_cast<float>((now - moveStart) / p.MoveDuration));
                rect->setAnchoredPosition(from + (to - from) * t);
            } else {
                rect->setAnchoredPosition(to);
            }
        }
        co_await engine::NextFrame{};
    }
    // The loop can stop between two steps, short of the end values, so both channels are set
    // exactly before onEnd runs.
    if (group) group->setAlpha(p.ToAlpha);
    if (rect) rect->setAnchoredPosition(to);
    if (onEnd) onEnd();
}

}  // namespace BrannicTools::Menus::Transitions

/*
 * Animates a tutorial hand through four independent routine slots: show/hide, move or follow, tap
 * loop and swipe. Public calls update the state flags at once, stop the slot's old routine and
 * play a new one, so the flags tell what was asked for and not whether a fade has finished.
 * Routines keep a Ref to the hand and test it after waiting, since the hand may be destroyed while
 * they are suspended. A swipe is a sequence built from the show, move and hide routines.
 */
#include "menus/feedback/UiTutorialHand.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/animations/AnimationService.h"

namespace BrannicTools::Menus::Animations {

namespace {
float UnscaledDelta() {
    return engine::Engine::current().time().unscaledDeltaTime();
}
}  // namespace

engine::RectTransform* UiTutorialHand::RectTransform() {
    return getComponent<engine::RectTransform>();
}

engine::CanvasGroup* UiTutorialHand::CanvasGroup() {
    // Adds the group when it is missing, which lets SetAlpha use the result without a null test.
    return object().getOrAddComponent<engine::CanvasGroup>();
}

glm::vec2 UiTutorialHand::Position() {
    engine::RectTransform* rect = RectTransform();
    return rect ? rect->anchoredPosition() : glm::vec2(0.f);
}

void UiTutorialHand::OnDestroy() {
    for (engine::RoutineHandle handle : {_showHideRoutine, _moveRoutine, _tapLoopRoutine, _swipeRoutine})
        AnimationService::Stop(handle);
}

bool UiTutorialHand::Running(engine::RoutineHandle handle) const {
    // An empty handle counts as not running, so waiting on a slot that was never started ends at
    // once.
    return handle && engine().routines().isRunning(handle);
}

// Polls once a frame. The handle is a copy, so a newer routine put in the same slot does not
// prolong the wait.
engine::Routine UiTutorialHand::WaitFor(engine::RoutineHandle handle) {
    const engine::Ref<UiTutorialHand> self(this);
    while (self && Running(handle)) co_await engine::NextFrame{};
}

void UiTutorialHand::SetAlpha(float alpha) {
    CanvasGroup()->setAlpha(alpha);
}

void UiTutorialHand::StartShowHide(engine::Routine routine) {
    AnimationService::Stop(_showHideRoutine);
    _showHideRoutine = AnimationService::Play(std::move(routine));
}

// Linear in unscaled time: fading from 0 to 1, alpha is 0.06 / 0.15 = 0.4 after 0.06 s. The exact
// end value is set after the loop, and a hiding hand is deactivated before onEnd runs.
engine::Routine UiTutorialHand::Fade(float from, float to, bool deactivateAtEnd, Callback onEnd) {
    const engine::Ref<UiTutorialHand> self(this);
    float elapsed = 0.f;
    while (elapsed < FADE_DURATION) {
        SetAlpha(from + (to - from) * elapsed / FADE_DURATION);
        co_await engine::NextFrame{};
        if (!self) co_return;
        elapsed += UnscaledDelta();
    }
    SetAlpha(to);
    if (deactivateAtEnd) object().setActive(false);
    if (onEnd) onEnd();
}

void UiTutorialHand::Show(Callback onEnd) {
    if (_isShowing) return;
    // Set when the fade starts, so a second Show during the fade is ignored, while a Hide is
    // accepted and replaces it.
    _isShowing = true;
    object().setActive(true);
    // Replacing a running hide fade matters here: if it went on, it would deactivate the hand at
    // its end.
    StartShowHide(Fade(0.f, 1.f, false, std::move(onEnd)));
}

void UiTutorialHand::Hide(Callback onEnd) {
    if (!_isShowing) return;
    StopLoopTap();
    _isShowing = false;
    StartShowHide(Fade(1.f, 0.f, true, std::move(onEnd)));
}

void UiTutorialHand::ShowInstantly() {
    // A fade left running would overwrite the alpha set below on its next frame.
    AnimationService::Stop(_showHideRoutine);
    _isShowing = true;
    SetAlpha(1.f);
    object().setActive(true);
}

void UiTutorialHand::HideInstantly() {
    AnimationService::Stop(_showHideRoutine);
    StopLoopTap();
    _isShowing = false;
    SetAlpha(0.f);
    object().setActive(false);
}

engine::Routine UiTutorialHand::Showing(Callback onEnd) {
    Show(std::move(onEnd));
    // Either the fade just started or the one already running: both end the wait.
    co_await WaitFor(_showHideRoutine);
}

engine::Routine UiTutorialHand::Hiding(Callback onEnd) {
    Hide(std::move(onEnd));
    co_await WaitFor(_showHideRoutine);
}

void UiTutorialHand::SetHold(bool hold) {
    _isHold = hold;
    // The flag changes even without an animator, so IsHold reports the request in either case.
    if (engine::Animator* animator = _animator.get()) animator->setBool(HOLD, hold);
}

void UiTutorialHand::Tap() {
    StopLoopTap();
    // A tap and a hold exclude each other, so the hold is released before the trigger is set.
    if (_isHold) SetHold(false);
    if (!_isShowing) Show();
    if (engine::Animator* animator = _animator.get()) animator->setTrigger(TAP);
}

void UiTutorialHand::Hold(bool onOff) {
    StopLoopTap();
    if (!_isShowing) Show();
    if (_isHold != onOff) SetHold(onOff);
}

engine::Routine UiTutorialHand::TapLoop(float loopDelay, float initialDelay) {
    const engine::Ref<UiTutorialHand> self(this);
    if (initialDelay > 0.f) co_await engine::WaitRealSeconds{initialDelay};
    // With an initial delay of 0.5 and a loop delay of 1 the taps fall at about 0.5, 1.5 and 2.5
    // real seconds.
    while (self && _isLoopingTap) {
        if (engine::Animator* animator = _animator.get()) animator->setTrigger(TAP);
        // A loop without a delay taps once a frame rather than hanging the frame.
        if (loopDelay > 0.f)
            co_await engine::WaitRealSeconds{loopDelay};
        else
            co_await engine::NextFrame{};
    }
}

void UiTutorialHand::LoopTap(float loopDelay, float initialDelay) {
    StopLoopTap();
    if (_isHold) SetHold(false);
    // Comes after StopLoopTap, which clears the flag, and before the routine starts, because
    // TapLoop leaves at the first check that finds it false.
    _isLoopingTap = true;
    _tapLoopRoutine = AnimationService::Play(TapLoop(loopDelay, initialDelay));
}

void UiTutorialHand::StopLoopTap() {
    AnimationService::Stop(_tapLoopRoutine);
    _tapLoopRoutine = {};
    _isLoopingTap = false;
}

void UiTutorialHand::AnchorToCorner() {
    // Both anchors go to the same corner, which makes anchored positions plain offsets from it.
    if (engine::RectTransform* rect = RectTransform()) rect->setAnchors({0.f, 0.f}, {0.f, 0.f});
}

void UiTutorialHand::Teleport(glm::vec2 uiPoint) {
    AnchorToCorner();
    if (engine::RectTransform* rect = RectTransform()) rect->setAnchoredPosition(uiPoint);
}

// Moves and follows share this slot, so starting one ends the other, and the following flag has to
// be cleared with it.
void UiTutorialHand::StopMove() {
    AnimationService::Stop(_moveRoutine);
    _moveRoutine = {};
    _isFollowing = false;
}

// Takes its start from wherever the hand is. Going from x 100 to 500, a curve value of 0.25 gives
// 200. An inTime of zero or less skips the loop and lands on the target directly.
engine::Routine UiTutorialHand::Moving(glm::vec2 to, float inTime, Callback onEnd) {
    const engine::Ref<UiTutorialHand> self(this);
    AnchorToCorner();
    const glm::vec2 from = Position();
    float elapsed = 0.f;
    while (elapsed < inTime) {
        if (engine::RectTransform* rect = RectTransform())
            rect->setAnchoredPosition(from + (to - from) * _moveCurve.evaluate(elapsed / inTime));
        co_await engine::NextFrame{};
        if (!self) co_return;
        elapsed += UnscaledDelta();
    }
    if (engine::RectTransform* rect = RectTransform()) rect->setAnchoredPosition(to);
    if (onEnd) onEnd();
}

void UiTutorialHand::MoveTo(glm::vec2 uiPoint, float inTime, Callback onEnd) {
    if (!_isShowing) Show();
    StopMove();
    _moveRoutine = AnimationService::Play(Moving(uiPoint, inTime, std::move(onEnd)));
}

void UiTutorialHand::MoveFromTo(glm::vec2 fromUiPoint, glm::vec2 toUiPoint, float inTime, Callback onEnd) {
    // Must precede MoveTo, as the move reads its start from the current position.
    Teleport(fromUiPoint);
    MoveTo(toUiPoint, inTime, std::move(onEnd));
}

// Critically damped spring step; smoothTime must not be zero. From 0 towards 100 at rest, with
// smoothTime 0.1, maxSpeed 1000 and dt 0.02: omega is 20, x is 0.4, e about 0.67, temp -40, so
// next is 100 - 140 * 0.67, about 6.2, and velocity becomes about 536.
glm::vec2 UiTutorialHand::SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                                     float smoothTime, float maxSpeed, float dt) {
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Caps the speed by shortening the gap: at 1000 units a second and 0.1 s, a gap of 300 is
    // treated as 100.
    if (length > maxChange && length > 0.f) change *= maxChange / length;
    const glm::vec2 shortenedTarget = current - change;
    const glm::vec2 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    glm::vec2 next = shortenedTarget + (change + temp) * e;
    // Never past the real target, seen from where the step started.
    if (glm::dot(target - current, next - target) > 0.f) {
        next = target;
        // Leftover velocity would carry the next step past the target again.
        velocity = glm::vec2(0.f);
    }
    return next;
}

engine::Routine UiTutorialHand::Following(engine::Ref<engine::RectTransform> follow, float speed) {
    const engine::Ref<UiTutorialHand> self(this);
    while (self && _isFollowing) {
        engine::RectTransform* rect = RectTransform();
        // When the followed rectangle is gone the hand stays put, and the routine idles until the
        // follow is stopped.
        if (rect && follow) {
            rect->setAnchoredPosition(SmoothDamp(rect->anchoredPosition(), follow->anchoredPosition(),
                                                 _velocity, DEFAULT_SMOOTH_TIME, speed, UnscaledDelta()));
        }
        co_await engine::NextFrame{};
    }
}

void UiTutorialHand::Follow(engine::RectTransform* follow, float speed) {
    StopMove();
    // Set after StopMove, which clears it. The velocity is reset as well, so speed from an earlier
    // follow does not leak into this one.
    _isFollowing = true;
    _velocity = glm::vec2(0.f);
    AnchorToCorner();
    _moveRoutine = AnimationService::Play(Following(follow, speed));
}

void UiTutorialHand::StopFollow() {
    // Without this test, stopping a follow would also cancel a plain move, which uses the same
    // slot.
    if (!_isFollowing) return;
    StopMove();
}

void UiTutorialHand::StopSwipe() {
    AnimationService::Stop(_swipeRoutine);
    _swipeRoutine = {};
}

engine::Routine UiTutorialHand::Swiping(float signedDistance, float inTime, Callback onEnd) {
    const engine::Ref<UiTutorialHand> self(this);
    // A hand that is already shown, or still fading in, starts sliding without a wait.
    if (!_isShowing) co_await Showing();
    if (!self) co_return;
    AnchorToCorner();
    const glm::vec2 start = Position();
    co_await Moving(start + glm::vec2(signedDistance, 0.f), inTime, {});
    if (!self) co_return;
    // Waits for the fade to finish, so the jump back to the start is not seen.
    co_await Hiding();
    if (!self) co_return;
    Teleport(start);
    if (onEnd) onEnd();
}

void UiTutorialHand::Swipe(float signedDistance, float inTime, Callback onEnd) {
    StopSwipe();
    StopMove();
    _swipeRoutine = AnimationService::Play(Swiping(signedDistance, inTime, std::move(onEnd)));
}

void UiTutorialHand::SwipeLeft(float distance, float inTime, Callback onEnd) {
    // The sign carries the direction: a left swipe of 300 from x 500 slides to 200.
    Swipe(-distance, inTime, std::move(onEnd));
}

void UiTutorialHand::SwipeRight(float distance, float inTime, Callback onEnd) {
    Swipe(distance, inTime, std::move(onEnd));
}

engine::Routine UiTutorialHand::SwipingLeft(float distance, float inTime, Callback onEnd) {
    SwipeLeft(distance, inTime, std::move(onEnd));
    // SwipeLeft has just filled the slot, so this waits for the whole sequence: show, slide, hide
    // and return.
    co_await WaitFor(_swipeRoutine);
}

engine::Routine UiTutorialHand::SwipingRight(float distance, float inTime, Callback onEnd) {
    SwipeRight(distance, inTime, std::move(onEnd));
    co_await WaitFor(_swipeRoutine);
}

}  // namespace BrannicTools::Menus::Animations

/*
 * Forwards calls to the layer's tutorial hand and keeps one flag that turns its showing and hiding
 * into paired FeedbackAdded and FeedbackRemoved events. Calls look the hand up afresh and do
 * nothing when there is no layer or no hand. Showing and swiping raise the flag before the hand
 * starts; hiding and the end of a swipe lower it afterwards. Targets given as world, viewport or
 * rectangle positions are first converted by the layer, and following goes through the layer's
 * target marker.
 */
#include "menus/feedback/UiTutorialHandFeedback.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/feedback/UiFeedback.h"

namespace BrannicTools::Menus::Animations {

namespace {
// Null when there is no layer or the layer has no hand, so a non-null result also proves that the
// layer exists.
UiTutorialHand* TheHand() {
    UiFeedback* layer = UiFeedback::Instance();
    return layer ? layer->Hand() : nullptr;
}
}  // namespace

void UiTutorialHandFeedback::HandAdded() {
    // The flag makes repeated calls harmless: Show, Show, Hide raises FeedbackAdded once and
    // FeedbackRemoved once. It changes before the event goes out, so a listener that calls back in
    // here already finds the new state.
    if (_handIsShowing) return;
    _handIsShowing = true;
    if (UiFeedback* layer = UiFeedback::Instance()) layer->FeedbackAdded.invoke();
}

void UiTutorialHandFeedback::HandRemoved() {
    // Without a matching HandAdded nothing is raised, so the hide paths can call this even when
    // the hand was never counted.
    if (!_handIsShowing) return;
    _handIsShowing = false;
    if (UiFeedback* layer = UiFeedback::Instance()) layer->FeedbackRemoved.invoke();
}

void UiTutorialHandFeedback::Show(Callback onEnd) {
    UiTutorialHand* hand = TheHand();
    if (!hand) return;
    // Counted before the hand starts, so listeners of FeedbackAdded have run by the time it
    // appears.
    HandAdded();
    hand->Show(std::move(onEnd));
}

engine::Routine UiTutorialHandFeedback::Showing() {
    UiTutorialHand* hand = TheHand();
    if (!hand) co_return;
    // A hand that already shows leaves the count as it is; the wait below is still handed to it.
    if (!hand->IsShowing()) HandAdded();
    co_await hand->Showing();
}

void UiTutorialHandFeedback::ShowInstantly() {
    UiTutorialHand* hand = TheHand();
    if (!hand) return;
    HandAdded();
    hand->ShowInstantly();
}

void UiTutorialHandFeedback::Hide(Callback onEnd) {
    UiTutorialHand* hand = TheHand();
    if (!hand) return;
    if (!hand->IsShowing()) {
        // Hidden already (a swipe ends hidden): only the count is left to settle.
        HandRemoved();
        return;
    }
    // The hand stays counted until its hide has ended. The callback keeps a pointer to this
    // object, which must therefore outlive the hide.
    hand->Hide([this, onEnd = std::move(onEnd)] {
        // Settled before onEnd, because onEnd may show the hand again. In the reverse order that
        // Show would find the flag still set and raise nothing, and HandRemoved would then uncount
        // a hand that is showing.
        HandRemoved();
        if (onEnd) onEnd();
    });
}

engine::Routine UiTutorialHandFeedback::Hiding() {
    UiTutorialHand* hand = TheHand();
    if (!hand) co_return;
    // Suspends until the hand's own hide routine is over; uncounting earlier would report the hand
    // as gone while it is still hiding.
    co_await hand->Hiding();
    HandRemoved();
}

void UiTutorialHandFeedback::HideInstantly() {
    UiTutorialHand* hand = TheHand();
    if (!hand) return;
    hand->HideInstantly();
    HandRemoved();
}

void UiTutorialHandFeedback::SwipeLeft(float distance, float inTime, Callback onEnd) {
    UiTutorialHand* hand = TheHand();
    if (!hand) return;
    HandAdded();
    // A swipe ends with the hand hidden: it no longer counts as shown then.
    hand->SwipeLeft(distance, inTime, [this, onEnd = std::move(onEnd)] {
        HandRemoved();
        if (onEnd) onEnd();
    });
}

void UiTutorialHandFeedback::SwipeRight(float distance, float inTime, Callback onEnd) {
    UiTutorialHand* hand = TheHand();
    if (!hand) return;
    HandAdded();
    // Same wrapping as in SwipeLeft: uncount, then tell the caller.
    hand->SwipeRight(distance, inTime, [this, onEnd = std::move(onEnd)] {
        HandRemoved();
        if (onEnd) onEnd();
    });
}

engine::Routine UiTutorialHandFeedback::SwipingLeft(float distance, float inTime, Callback onEnd) {
    UiTutorialHand* hand = TheHand();
    if (!hand) co_return;
    HandAdded();
    // Here onEnd goes to the hand unwrapped, and the count is settled when the awaited swipe
    // returns.
    co_await hand->SwipingLeft(distance, inTime, std::move(onEnd));
    HandRemoved();
}

engine::Routine UiTutorialHandFeedback::SwipingRight(float distance, float inTime, Callback onEnd) {
    UiTutorialHand* hand = TheHand();
    if (!hand) co_return;
    HandAdded();
    co_await hand->SwipingRight(distance, inTime, std::move(onEnd));
    HandRemoved();
}

void UiTutorialHandFeedback::Teleport(glm::vec3 toWorldPosition, engine::Camera* fromCamera) {
    UiFeedback* layer = UiFeedback::Instance();
    // The layer needs no check of its own: TheHand gives a hand only when there is a layer.
    if (UiTutorialHand* hand = TheHand()) hand->Teleport(layer->GetPosition(toWorldPosition, fromCamera));
}

void UiTutorialHandFeedback::Teleport(glm::vec2 toViewportPosition) {
    UiFeedback* layer = UiFeedback::Instance();
    if (UiTutorialHand* hand = TheHand()) hand->Teleport(layer->GetPositionFromViewport(toViewportPosition));
}

void UiTutorialHandFeedback::Teleport(engine::RectTransform* rectTransform) {
    UiFeedback* layer = UiFeedback::Instance();
    UiTutorialHand* hand = TheHand();
    // A null rectangle leaves the hand where it is.
    if (hand && rectTransform) hand->Teleport(layer->GetPositionFromRectTransform(*rectTransform));
}

void UiTutorialHandFeedback::MoveTo(glm::vec3 worldPosition, float inTime, Callback onEnd,
                                    engine::Camera* fromCamera) {
    UiFeedback* layer = UiFeedback::Instance();
    // The target is converted once, when the move starts, so a camera that moves later does not
    // shift it.
    if (UiTutorialHand* hand = TheHand())
        hand->MoveTo(layer->GetPosition(worldPosition, fromCamera), inTime, std::move(onEnd));
}

void UiTutorialHandFeedback::MoveTo(glm::vec2 toViewportPosition, float inTime, Callback onEnd) {
    UiFeedback* layer = UiFeedback::Instance();
    if (UiTutorialHand* hand = TheHand())
        hand->MoveTo(layer->GetPositionFromViewport(toViewportPosition), inTime, std::move(onEnd));
}

void UiTutorialHandFeedback::MoveTo(engine::RectTransform* rectTransform, float inTime, Callback onEnd) {
    UiFeedback* layer = UiFeedback::Instance();
    UiTutorialHand* hand = TheHand();
    if (hand && rectTransform)
        hand->MoveTo(layer->GetPositionFromRectTransform(*rectTransform), inTime, std::move(onEnd));
}

engine::Routine UiTutorialHandFeedback::MovingToPoint(glm::vec2 point, float inTime) {
    UiTutorialHand* hand = TheHand();
    if (!hand) co_return;
    // Shared between this routine and the callback, since the hand may keep the callback after
    // this routine has gone; a plain local would then be written through a dangling reference.
    auto arrived = std::make_shared<bool>(false);
    hand->MoveTo(point, inTime, [arrived] { *arrived = true; });
    // The hand can be destroyed while this routine is suspended, so from here on it is reached
    // through the reference, which is tested again after each frame, and not through the raw
    // pointer.
    const engine::Ref<UiTutorialHand> alive(hand);
    // A move that was stopped or replaced never arrives: the wait ends with it.
    while (!*arrived && alive && alive->IsShowing()) co_await engine::NextFrame{};
}

engine::Routine UiTutorialHandFeedback::MovingTo(glm::vec3 worldPosition, float inTime,
                                                 engine::Camera* fromCamera) {
    UiFeedback* layer = UiFeedback::Instance();
    // The layer is needed for the conversion and so is checked here; the hand is checked in
    // MovingToPoint.
    if (!layer) co_return;
    co_await MovingToPoint(layer->GetPosition(worldPosition, fromCamera), inTime);
}

engine::Routine UiTutorialHandFeedback::MovingTo(glm::vec2 toViewportPosition, float inTime) {
    UiFeedback* layer = UiFeedback::Instance();
    if (!layer) co_return;
    co_await MovingToPoint(layer->GetPositionFromViewport(toViewportPosition), inTime);
}

engine::Routine UiTutorialHandFeedback::MovingTo(engine::RectTransform* rectTransform, float inTime) {
    UiFeedback* layer = UiFeedback::Instance();
    // With no rectangle the routine ends at once and does not wait for inTime.
    if (!layer || !rectTransform) co_return;
    co_await MovingToPoint(layer->GetPositionFromRectTransform(*rectTransform), inTime);
}

void UiTutorialHandFeedback::Tap() {
    if (UiTutorialHand* hand = TheHand()) hand->Tap();
}

void UiTutorialHandFeedback::Hold(bool onOff) {
    if (UiTutorialHand* hand = TheHand()) hand->Hold(onOff);
}

void UiTutorialHandFeedback::LoopTap(float loopDelay, float initialDelay) {
    if (UiTutorialHand* hand = TheHand()) hand->LoopTap(loopDelay, initialDelay);
}

void UiTutorialHandFeedback::StopLoopTap() {
    if (UiTutorialHand* hand = TheHand()) hand->StopLoopTap();
}

void UiTutorialHandFeedback::Follow(engine::Object* follow, float speed, engine::Camera* worldCamera) {
    UiFeedback* layer = UiFeedback::Instance();
    UiTutorialHand* hand = TheHand();
    if (!hand || !follow) return;
    // The marker is set on its target before the hand is told to follow the marker. The hand
    // itself never sees the world object, just a rectangle on the layer.
    layer->HandTargetFollow(follow, worldCamera);
    hand->Follow(layer->_handTargetRect.get(), speed);
}

void UiTutorialHandFeedback::Follow(engine::RectTransform* follow, float speed) {
    UiFeedback* layer = UiFeedback::Instance();
    UiTutorialHand* hand = TheHand();
    if (!hand || !follow) return;
    // Same route through the marker as for world objects, so StopFollow can end both kinds alike.
    layer->HandTargetFollow(follow);
    hand->Follow(layer->_handTargetRect.get(), speed);
}

void UiTutorialHandFeedback::StopFollow() {
    // Two separate steps: the hand stops chasing the marker, and the marker stops tracking its
    // target. The second runs even when there is no hand.
    if (UiTutorialHand* hand = TheHand()) hand->StopFollow();
    if (UiFeedback* layer = UiFeedback::Instance()) layer->HandTargetStopFollow();
}

bool UiTutorialHandFeedback::IsShowing() const {
    const UiTutorialHand* hand = TheHand();
    // Asks the hand itself, whereas HandIsShowing reports the flag kept here. No hand counts as
    // not showing.
    return hand && hand->IsShowing();
}

bool UiTutorialHandFeedback::IsBeingHold() const {
    const UiTutorialHand* hand = TheHand();
    return hand && hand->IsHold();
}

bool UiTutorialHandFeedback::IsLoopingTap() const {
    const UiTutorialHand* hand = TheHand();
    return hand && hand->IsLoopingTap();
}

bool UiTutorialHandFeedback::IsFollowing() const {
    const UiTutorialHand* hand = TheHand();
    return hand && hand->IsFollowing();
}

}  // namespace BrannicTools::Menus::Animations

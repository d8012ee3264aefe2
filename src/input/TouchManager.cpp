/*
 * Follows fingers from frame to frame and turns their phases into down, held, up, tap, move and
 * swipe events, or two fingers into pinch and turn events. Each update settles the touch state and
 * ages the running swipe, then takes either the two-finger path or the per-finger loop. Tables
 * indexed by finger id carry records and last positions between updates, while one swipe record
 * serves all fingers.
 */
#include "input/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "input/PinchDetector.h"

namespace BrannicTools::TouchInput {

TouchManager::TouchManager(const TouchManagerSettings& s) : settings(s) {
    SetRectZone(settings.touchRectArea);
    // The table size is fixed here: a negative limit gives no slots, and raising
    // MaxSimultaneousTouch later adds none.
    const auto n = static_cast<std::size_t>(std::max(0, settings.MaxSimultaneousTouch));
    previousPos.assign(n, glm::vec2(0.f));
    deltaPos.assign(n, glm::vec2(0.f));
    startPos.assign(n, glm::vec2(0.f));
    currentFinger.assign(n, std::nullopt);
}

float TouchManager::screenWidth() const {
    auto* e = engine::Engine::currentOrNull();
    return e ? static_cast<float>(e->screen().width) : 540.f;
}
float TouchManager::screenHeight() const {
    auto* e = engine::Engine::currentOrNull();
    return e ? static_cast<float>(e->screen().height) : 960.f;
}

// Fractions are converted at the time of the call, so a later change of screen size needs another
// call.
void TouchManager::SetRectZone(const Rect& r) {
    const float w = screenWidth(), h = screenHeight();
    InputRect = {r.x * w, r.y * h, r.width * w, r.height * h};
}

bool TouchManager::IsTouchInRectZone(glm::vec2 p) const {
    if (!settings.useRectZone) return true;
    // The near edges belong to the zone and the far ones do not: with x 0 and width 540, 0 is
    // inside and 540 outside.
    const bool inside = p.y >= InputRect.y && p.x >= InputRect.x && p.x < InputRect.x + InputRect.width &&
                        p.y < InputRect.y + InputRect.height;
    return settings.touchZoneInverse ? !inside : inside;
}

void TouchManager::DetectTouchState(std::size_t touchCount) {
    CurrentTouchState = touchCount >= 2   ? TouchState::DOUBLE
                        : touchCount == 1 ? TouchState::SINGLE
                                          : TouchState::NONE;
}

void TouchManager::UpdateTouch() {
    auto& e = engine::Engine::current();
    auto* input = e.services().get<engine::TouchInput>();
    static const std::vector<engine::Touch> none;
    UpdateTouch(input ? input->touches() : none, e.time().deltaTime(),
                [input](int finger) { return input && input->isOverInteractiveUi(finger); });
}

void TouchManager::UpdateTouch(const std::vector<engine::Touch>& touches, float dt,
                               const std::function<bool(int)>& overUi) {
    // DOUBLE sticks until a path below clears it, so dropping from two fingers to one is not read
    // as a single touch in that same update.
    if (CurrentTouchState != TouchState::DOUBLE) DetectTouchState(touches.size());

    if (swipe.started) {
        // Tested before it is reduced: with 1.0 allowed and updates of 0.25, four use it up and
        // the fifth cancels the swipe.
        if (swipeTimer <= 0.f)
            swipe.Cancel();
        else
            swipeTimer -= dt;
    }

    if (CurrentTouchState != TouchState::SINGLE && !settings.overrideDoubleTouchMode) {
        if (CurrentTouchState == TouchState::NONE) return;
        if (settings.useTwoFingerTouch) {
            PinchDetector::Calculate(touches);
            if (PinchDetector::pinchDistanceDelta != 0.f)
                OnPinchHeld.invoke(PinchDetector::pinchDistanceDelta);
            if (PinchDetector::turnAngleDelta != 0.f) OnTurnHeld.invoke(PinchDetector::turnAngleDelta);
        }
        if (touches.size() <= 1) CurrentTouchState = TouchState::NONE;
        return;
    }

    if (touches.empty()) return;
    const std::size_t tableSize = currentFinger.size();
    const std::size_t n = std::min(
        {tableSize, static_cast<std::size_t>(std::max(0, settings.MaxSimultaneousTouch)), touches.size()});
    if (n < 1) return;

    for (std::size_t i = 0; i < n; ++i) {
        const engine::Touch& t = touches[i];
        // Ids index the tables, so one beyond them is skipped; with one slot, only finger 0 is
        // followed.
        if (t.fingerId < 0 || static_cast<std::size_t>(t.fingerId) >= tableSize) continue;
        const auto f = static_cast<std::size_t>(t.fingerId);
        auto& slot = currentFinger[f];
        switch (t.phase) {
            case engine::TouchPhase::Began: {
                if (!IsTouchInRectZone(t.position)) return;
                FingerTouch finger;
                finger.id = t.fingerId;
                finger.current = finger.start = finger.previous = t.position;
                finger.isOverUI = overUi && overUi(t.fingerId);
                finger.holdDuration = 0.f;
                slot = finger;
                OnDown(*slot);
                break;
            }
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: {
                if (!IsTouchInRectZone(t.position)) return;
                const bool created = !slot.has_value();
                if (created) {
                    FingerTouch finger;
                    finger.id = t.fingerId;
                    finger.start = t.position;
                    slot = finger;
                }
                slot->current = t.position;
                slot->previous = previousPos[f];
                slot->isOverUI = overUi && overUi(t.fingerId);
                slot->holdDuration += dt;
                if (created) OnDown(*slot);
                // OnDown listeners may have cleared the table; look again.
                if (currentFinger[f]) OnHeld(*currentFinger[f], dt);
                break;
            }
            case engine::TouchPhase::Ended: {
                if (slot) {
                    // A copy, so listeners that clear the table cannot take the record away while
                    // OnUp still uses it.
                    const FingerTouch finger = *slot;
                    OnUp(finger);
                }
                CurrentTouchState = TouchState::NONE;
                currentFinger[f].reset();
                break;
            }
            case engine::TouchPhase::Canceled:
                break;
        }
        // Stored last, because the Moved branch still needs the position from the update before.
        previousPos[f] = t.position;
    }
}

// Emptying first lets a listener subscribe again from inside its own call and wait for the next
// raise.
template <typename T>
void TouchManager::raiseOnce(engine::Event<const T&>& event, const T& value) {
    if (event.empty()) return;
    engine::Event<const T&> taken = event.take();
    taken.invoke(value);
}

void TouchManager::OnDown(const FingerTouch& finger) {
    OnTouchDown.invoke(finger);
    raiseOnce(OnNextDown, finger);
    oneMoveTypePerTouch = true;
    swipe.Start(finger.id, finger.current);
    swipeTimer = settings.swipeMaxDuration;
}

void TouchManager::OnHeld(const FingerTouch& finger, float dt) {
    OnTouchHeld.invoke(finger);
    // OnDown sets the flag and the first recognised move clears it, so each down allows at most
    // one OnMove. Its listeners still read the earlier LastMoveType.
    if (settings.useMoveType && oneMoveTypePerTouch) {
        if (auto type = DetectMoveTypes(finger.delta(), dt)) {
            OnMove.invoke(*type);
            LastMoveType = *type;
            oneMoveTypePerTouch = false;
        }
    }
}

// Compares speed, not distance: 6 units in 0.02 s is 300 per second and passes a threshold of 270.
// Horizontal is tested first and wins when both axes pass. A zero frame time yields no type, as it
// cannot be divided by.
std::optional<TouchManager::TouchMoveType> TouchManager::DetectMoveTypes(glm::vec2 delta, float dt) const {
    if (dt <= 0.f) return std::nullopt;
    const glm::vec2 v = delta / dt;
    if (std::abs(v.x) > MoveTypeTresholds.x) return v.x < 0 ? TouchMoveType::Left : TouchMoveType::Right;
    if (std::abs(v.y) > MoveTypeTresholds.y) return v.y < 0 ? TouchMoveType::Down : TouchMoveType::Up;
    return std::nullopt;
}

void TouchManager::SetSensitivity(float s) {
    // Higher sensitivity lowers the speed needed: on a width of 540, 0.5 gives 270 and 1 or more
    // gives 0. Negative values act like 0 and give the full 540.
    const float k = s >= 0.f ? 1.f - std::min(s, 1.f) : 1.f;
    MoveTypeTresholds = {k * screenWidth(), k * screenHeight()};
}

void TouchManager::ActivateMoveTypes() {
    settings.useMoveType = true;
    SetSensitivity(settings.moveTypeSensitivity);
}

void TouchManager::DeactivateMoveTypes() {
    settings.useMoveType = false;
}

// One axis is enough: with 0.1 and a width of 540, more than 54 units sideways is a drag. Only the
// net offset counts, so a finger back at its start has not dragged.
bool TouchManager::IsDragRestrictionApply(glm::vec2 diff) const {
    return std::abs(diff.x) > settings.dragTreshold * screenWidth() ||
           std::abs(diff.y) > settings.dragTreshold * screenHeight();
}

void TouchManager::OnUp(const FingerTouch& finger) {
    if (settings.useDragRestriction && IsDragRestrictionApply(finger.diff()))
        OnTouchUpAfterDrag.invoke(finger);
    else
        OnTouchUpNoDrag.invoke(finger);
    if (finger.holdDuration <= settings.TapTreshold) OnTap.invoke(finger);
    OnTouchUp.invoke(finger);
    raiseOnce(OnNextTap, finger);
    swipe.End(finger.current);
    // Cancelling zeroes the start, so the length would then be measured from the origin; the flag
    // keeps such a swipe from being raised.
    if (!swipe.cancelled && swipe.length >= settings.swipeMinLength) {
        onSwipe.invoke(swipe);
        raiseOnce(onNextSwipe, swipe);
    }
}

}  // namespace BrannicTools::TouchInput

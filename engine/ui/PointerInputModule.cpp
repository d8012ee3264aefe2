/*
 * Turns the frame's touch list into pointer events on UI objects. For each touch, process
 * refreshes the finger's stored state with a new hit test, then lets the phase choose press, move
 * or release, which send the events through ExecuteEvents. The state lives in a map keyed by
 * finger id and outlasts a touch, so presses, drags and hovers can be followed from frame to
 * frame. Hover changes go through updateHover, which compares the parent chains of the old and new
 * targets. A final pass over the map ends presses whose finger is no longer listed.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// Walks up from start, which counts as part of its own chain; a null start gives false.
bool chainContains(Object* start, Object* target) {
    for (Object* o = start; o; o = o->parent())
        if (o == target) return true;
    return false;
}

}  // namespace

// Entries stay in the map after a finger lifts, so the frame stamp is what tells a current answer
// from an old one. No value means not processed this frame, which differs from false, processed
// but over nothing.
std::optional<bool> PointerInputModule::overUiThisFrame(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || it->second.frame != engine().time().frameCount()) return std::nullopt;
    return it->second.overUi;
}

// The address stays steady while other fingers are added, because map nodes do not move.
const PointerEventData* PointerInputModule::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void PointerInputModule::process(EventSystem& system) {
    TouchInput* input = engine().services().get<TouchInput>();
    if (!input) return;
    const std::int64_t frame = engine().time().frameCount();
    const float threshold = system.scaledDragThreshold();
    for (const Touch& touch : input->touches()) {
        Pointer& p = pointers_[touch.fingerId];
        PointerEventData& d = p.data;
        d.pointerId = touch.fingerId;
        // The stored position may belong to an earlier touch with the same finger id, so a new
        // touch starts with no movement instead of a jump from there.
        d.delta = touch.phase == TouchPhase::Began ? glm::vec2(0.f) : touch.position - d.position;
        d.position = touch.position;
        // hits_ is one buffer shared by all fingers and refilled for each touch; what must last is
        // copied into the pointer's own data right after.
        system.raycastAll(touch.position, hits_);
        d.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
        d.pointerCurrentRaycast.screenPosition = touch.position;
        p.frame = frame;
        p.overUi = !hits_.empty();

        switch (touch.phase) {
            case TouchPhase::Began:
                if (p.down) release(p, false);  // its release was never seen
                press(p);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!p.down) press(p);  // its press was never seen
                move(p, threshold);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p.down) {
                    // The lift may come with a last movement, so hover and drag are brought to the
                    // final position before the release events go out.
                    move(p, threshold);
                    release(p, touch.phase == TouchPhase::Ended);
                }
                break;
        }
    }
    // Fingers held down that left the list without an end.
    for (auto& [id, p] : pointers_)
        if (p.down && !input->touch(id)) release(p, false);
}

// Expects the current raycast and position to be filled in already, since both are copied here as
// the press's starting point. Hover is updated before the down event, so a handler gets its enter
// first.
void PointerInputModule::press(Pointer& p) {
    PointerEventData& d = p.data;
    Object* hit = d.pointerCurrentRaycast.object;
    p.down = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    updateHover(d, hit);

    Object* pressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nothing in the chain took the down event, the nearest click handler counts as pressed,
    // so a component that only handles clicks can still get one at the release.
    if (!pressed) pressed = ExecuteEvents::getEventHandler<IPointerClickHandler>(hit);

    const double now = engine().time().unscaledTime();
    if (pressed && d.pointerPress.get() == pressed && now - d.clickTime < MULTI_CLICK_SECONDS)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    Object* drag = ExecuteEvents::getEventHandler<IDragHandler>(hit);
    // The drag target is fixed at the press and kept even when the finger later moves off it.
    d.pointerDrag = drag;
    if (drag)
        ExecuteEvents::execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Runs hover first, then the drag. A drag needs a target from the press and real movement: with a
// threshold of 10, a press at (100, 100) and a finger now at (106, 108) is exactly 10 away and
// starts it. The frame that starts a drag also sends the first OnDrag.
void PointerInputModule::move(Pointer& p, float threshold) {
    PointerEventData& d = p.data;
    updateHover(d, d.pointerCurrentRaycast.object);
    Object* drag = d.pointerDrag.get();
    if (!drag) return;
    const bool moving = d.delta != glm::vec2(0.f);
    if (!d.dragging && moving &&
        (!d.useDragThreshold || glm::length(d.position - d.pressPosition) >= threshold)) {
        // The begin handler runs while dragging is still false; the flag is set once it returns.
        ExecuteEvents::execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging || !moving) return;
    // Dragging something other than what was pressed takes the press away: no click at the release.
    if (Object* pressed = d.pointerPress.get(); pressed && pressed != drag) {
        ExecuteEvents::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    ExecuteEvents::execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Up goes to the pressed handler wherever the finger is now. A click needs a real end over the
// same click handler; otherwise a drag in progress is offered as a drop. With clicked false,
// neither is sent, but up, end-drag and the hover exits still are.
void PointerInputModule::release(Pointer& p, bool clicked) {
    PointerEventData& d = p.data;
    Object* hit = d.pointerCurrentRaycast.object;
    Object* pressed = d.pointerPress.get();
    if (pressed)
        ExecuteEvents::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    Object* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(hit);
    if (clicked && pressed && pressed == clickHandler && d.eligibleForClick) {
        ExecuteEvents::execute<IPointerClickHandler>(pressed,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (clicked && d.dragging) {
        ExecuteEvents::executeHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (Object* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    // Cleared here so that the closing pass in process does not release the same press again.
    p.down = false;
    // A finger leaves everything it was over when it lifts.
    updateHover(d, nullptr);
}

// Moves the hover from the old target to newEnter, sending events only where the two parent chains
// differ. With B and C both children of A, going from B to C sends exit to B and enter to C, while
// A hears nothing.
void PointerInputModule::updateHover(PointerEventData& d, Object* newEnter) {
    Object* old = d.pointerEnter.get();
    // Without both ends there are no chains to compare, so everything recorded in hovered is left.
    // This also covers a pointerEnter that has gone null while its former parents are still
    // listed.
    if (!newEnter || !old) {
        for (const Ref<Object>& h : d.hovered)
            ExecuteEvents::execute<IPointerExitHandler>(h.get(),
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        d.hovered.clear();
        d.pointerEnter.reset();
        if (!newEnter) return;
        old = nullptr;
    }
    if (old == newEnter) return;
    // Leave what is not shared with the new target's chain, then enter the new part of it.
    Object* common = nullptr;
    // The first ancestor of the old target, itself included, that is also in the new chain is the
    // nearest shared one; it stays null when the chains share nothing.
    for (Object* o = old; o && !common; o = o->parent())
        if (chainContains(newEnter, o)) common = o;
    for (Object* o = old; o && o != common; o = o->parent()) {
        ExecuteEvents::execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        // Entries whose reference has gone null are dropped along with the object just left.
        std::erase_if(d.hovered, [o](const Ref<Object>& h) { return h.get() == o || !h; });
    }
    d.pointerEnter = newEnter;
    for (Object* o = newEnter; o && o != common; o = o->parent()) {
        ExecuteEvents::execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        d.hovered.emplace_back(o);
    }
}

}  // namespace engine

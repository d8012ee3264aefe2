#include "input/BaseTouchInput.h"

#include "input/TouchInputHandler.h"

namespace BrannicTools::TouchInput {

void BaseTouchInput::OnEnable() {
    auto& m = TouchInputHandler::TOUCH_MANAGER();
    down_ = m.OnTouchDown.add(lifetime(), [this](const FingerTouch& f) { OnDown(f); });
    held_ = m.OnTouchHeld.add(lifetime(), [this](const FingerTouch& f) { OnHeld(f); });
    up_ = m.OnTouchUp.add(lifetime(), [this](const FingerTouch& f) { OnUp(f); });
    tap_ = m.OnTap.add(lifetime(), [this](const FingerTouch& f) { OnTap(f); });
    swipe_ = m.onSwipe.add(lifetime(), [this](const SwipeInfo& s) { OnSwipe(s); });
}

void BaseTouchInput::OnDisable() {
    auto& m = TouchInputHandler::TOUCH_MANAGER();
    m.OnTouchDown.remove(down_);
    m.OnTouchHeld.remove(held_);
    m.OnTouchUp.remove(up_);
    m.OnTap.remove(tap_);
    m.onSwipe.remove(swipe_);
}

}  // namespace BrannicTools::TouchInput

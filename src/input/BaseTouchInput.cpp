/*
 * Connects the touch manager's events to the component's virtual handlers on enable and releases
 * them on disable, so handlers run only in between.
 */
#include "input/BaseTouchInput.h"

#include "input/TouchInputHandler.h"

namespace BrannicTools::TouchInput {

void BaseTouchInput::OnEnable() {
    // This creates the manager if there is none yet, with the settings available at that moment.
    auto& m = TouchInputHandler::TOUCH_MANAGER();
    down_ = m.OnTouchDown.connect(lifetime(), [this](const FingerTouch& f) { OnDown(f); });
    held_ = m.OnTouchHeld.connect(lifetime(), [this](const FingerTouch& f) { OnHeld(f); });
    up_ = m.OnTouchUp.connect(lifetime(), [this](const FingerTouch& f) { OnUp(f); });
    tap_ = m.OnTap.connect(lifetime(), [this](const FingerTouch& f) { OnTap(f); });
    swipe_ = m.onSwipe.connect(lifetime(), [this](const SwipeInfo& s) { OnSwipe(s); });
}

void BaseTouchInput::OnDisable() {
    down_.release();
    held_.release();
    up_.release();
    tap_.release();
    swipe_.release();
}

}  // namespace BrannicTools::TouchInput

/*
 * Turns the UI system's pointer-down callback into a plain event.
 */
#include "menus/InputDownOverGraphic.h"

namespace BrannicTools::Menus {

void InputDownOverGraphic::OnPointerDown(engine::PointerEventData& /*event*/) {
    Down.invoke();
}

}  // namespace BrannicTools::Menus

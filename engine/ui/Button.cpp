/*
 * Sends pointer clicks and scripted presses through one check, so an inactive or non-interactable
 * button stays silent.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    press();
}

}  // namespace engine

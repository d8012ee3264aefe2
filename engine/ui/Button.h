#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when a finger is pressed and released on it (releasing elsewhere, or on
// another control, does nothing), while it is interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
  public:
    Event<> onClick;

    // Raises onClick as a tap would (when active and interactable).
    void press();

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine

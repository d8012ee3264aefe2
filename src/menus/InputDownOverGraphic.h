#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace BrannicTools::Menus {

// Reports a finger going down on the graphic of its object (a screen's "tap anywhere" backdrop, for one),
// without waiting for the release as a button would.
class InputDownOverGraphic : public engine::Cloneable<InputDownOverGraphic>,
                             public engine::IPointerDownHandler {
  public:
    engine::Event<> Down;

    void OnPointerDown(engine::PointerEventData& event) override;
};

}  // namespace BrannicTools::Menus

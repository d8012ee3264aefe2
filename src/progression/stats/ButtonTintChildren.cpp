/*
 * Compares the state of the button on its own object with the last one seen and, when they differ,
 * recolours the graphics below it.
 */
#include "progression/stats/ButtonTintChildren.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace BrannicTools::Ascendo {

void ButtonTintChildren::Update() {
    const engine::Button* button = object().getComponent<engine::Button>();
    if (!button) return;
    const bool interactable = button->interactable();
    // The remembered state starts empty, which equals neither true nor false, so the first update
    // that finds a button applies the tint.
    if (_wasButtonInteractable == interactable) return;
    _wasButtonInteractable = interactable;

    const engine::Color& colour =
        interactable ? button->colors().normalColor : button->colors().disabledColor;
    const engine::Graphic* own = object().getComponent<engine::Graphic>();
    for (engine::Graphic* graphic : object().getComponentsInChildren<engine::Graphic>(true)) {
        if (graphic == own) continue;
        if (std::any_of(ignored.begin(), ignored.end(), [&](const auto& skip) { return skip == graphic; }))
            continue;
        if (alphaOnly) {
            // Only the opacity follows the button; the graphic keeps its own hue.
            graphic->setAlpha(colour.a);
        } else {
            graphic->setColor(colour);
        }
    }
}

}  // namespace BrannicTools::Ascendo

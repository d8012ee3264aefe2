#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace BrannicTools::Ascendo {

// Greys out what a button holds (icons, labels) together with the button when it cannot be pressed: each
// time the button's interactable state changes, every graphic below it (inactive ones too) takes the
// button's normal or disabled colour, or only that colour's alpha. The button's own graphic is left to the
// button, and so are the ignored ones.
class ButtonTintChildren : public engine::Cloneable<ButtonTintChildren> {
  public:
    bool alphaOnly = true;
    std::vector<engine::Ref<engine::Graphic>> ignored;

    std::optional<bool> wasButtonInteractable() const { return _wasButtonInteractable; }

    void Update() override;

  private:
    std::optional<bool> _wasButtonInteractable;
};

}  // namespace BrannicTools::Ascendo

#pragma once
#include "menus/MenuInstance.h"

namespace Game::UI {

// The upgrade tutorial that the home screen opens when a family can be upgraded. Its panels are not built
// yet; the home screen only shows it, asks whether it is up, and steps it.
class CapsuleUpgradeFTUEMenu : public BrannicTools::Menus::MenuInstance<CapsuleUpgradeFTUEMenu> {
  public:
    void NextStep();
};

}  // namespace Game::UI

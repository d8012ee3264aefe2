#include "screens/CapsuleUpgradeFTUEMenu.h"

namespace Game::UI {

void CapsuleUpgradeFTUEMenu::NextStep() {
    // No panels to move between yet.
}

}  // namespace Game::UI

#pragma once
#include "menus/MenuInstance.h"

namespace Game::UI {

// The squad tutorial that the home screen opens when a new family has joined the inventory. Its panels are
// not built yet; what the home screen relies on is here: the step calls and the end of the tutorial on play.
class SquadFTUEMenu : public BrannicTools::Menus::MenuInstance<SquadFTUEMenu> {
  public:
    // Advances the panels while the tutorial shows (fromHome: the home tab was selected).
    void NextStep(bool fromHome);
    // The tutorial counts as seen from now on (saved) and closes.
    void Finish();
    // The saved half of Finish, for when the tutorial's screen never opened.
    static void MarkShown();
};

}  // namespace Game::UI

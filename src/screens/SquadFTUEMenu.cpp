#include "screens/SquadFTUEMenu.h"

#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace Game::UI {

void SquadFTUEMenu::NextStep(bool /*fromHome*/) {
    // No panels to move between yet.
}

void SquadFTUEMenu::Finish() {
    MarkShown();
    Hide();
}

void SquadFTUEMenu::MarkShown() {
    using BrannicTools::Core::Save::PlayerSave;
    PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    if (!save) return;
    save->SquadFtueShowed = true;
    save->Save();
}

}  // namespace Game::UI

#include "screens/SquadFTUEMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/PanelFade.h"
#include "screens/TutorialPointer.h"

namespace Game::UI {

void SquadFTUEMenu::PointStepAt(int step, engine::Object* target) {
    if (step < 1 || step > kPanels) return;
    if (TutorialPointer* pointer = _pointers[static_cast<std::size_t>(step - 1)].get())
        pointer->SetTarget(target);
}

engine::CanvasGroup* SquadFTUEMenu::Panel(int step) const {
    return step >= 1 && step <= kPanels ? _steps[static_cast<std::size_t>(step - 1)].get() : nullptr;
}

void SquadFTUEMenu::PanelOut(int step) {
    PanelFade::Out(Panel(step));
}

void SquadFTUEMenu::PanelIn(int step) {
    PanelFade::In(Panel(step));
}

void SquadFTUEMenu::OnShowStart() {
    Menu::OnShowStart();
    // Progress is not kept: a tutorial hidden unfinished starts again from its first panel.
    for (int step = 1; step <= kPanels; ++step) PanelFade::HideNow(Panel(step));
    _ftueStep = 1;
    PanelIn(1);
}

void SquadFTUEMenu::NextStep(bool fromHome) {
    if (!IsShownOrAlmost()) return;
    switch (_ftueStep) {
        case 1:
            if (fromHome) return;
            PanelOut(1);
            PanelIn(2);
            _ftueStep = 2;
            return;
        case 2:
            if (fromHome) return;
            PanelOut(2);
            PanelIn(3);
            _ftueStep = 3;
            return;
        case 3:
            PanelOut(3);
            PanelOut(5);
            PanelIn(4);
            _ftueStep = 4;
            return;
        case 4:
            if (!fromHome) return;
            PanelOut(4);
            PanelIn(5);
            _ftueStep = 3;
            return;
        default:
            return;
    }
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
    static_cast<void>(save->Save());
}

}  // namespace Game::UI

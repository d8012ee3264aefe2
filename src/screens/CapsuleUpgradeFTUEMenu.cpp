/*
 * Runs a two-panel tutorial as a small state machine: showing the menu starts step 1, and each
 * NextStep fades one panel out and moves on. Passing the second panel records the tutorial as seen
 * and hides the menu.
 */
#include "screens/CapsuleUpgradeFTUEMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/PanelFade.h"
#include "screens/TutorialPointer.h"

namespace Game::UI {

void CapsuleUpgradeFTUEMenu::PointStepAt(int step, engine::Object* target) {
    // Steps count from 1 and the array from 0, so step 1 uses _pointers[0].
    if (step < 1 || step > kPanels) return;
    if (TutorialPointer* pointer = _pointers[static_cast<std::size_t>(step - 1)].get())
        pointer->SetTarget(target);
}

engine::CanvasGroup* CapsuleUpgradeFTUEMenu::Panel(int step) const {
    return step >= 1 && step <= kPanels ? _steps[static_cast<std::size_t>(step - 1)].get() : nullptr;
}

void CapsuleUpgradeFTUEMenu::OnShowStart() {
    Menu::OnShowStart();
    // Clears panels left visible by an earlier showing before the first one fades in.
    for (int step = 1; step <= kPanels; ++step) PanelFade::HideNow(Panel(step));
    _ftueStep = 1;
    PanelFade::In(Panel(1));
}

void CapsuleUpgradeFTUEMenu::NextStep() {
    // Calls made while the menu is not on screen must not advance the steps.
    if (!IsShownOrAlmost()) return;
    if (_ftueStep == 1) {
        PanelFade::Out(Panel(1));
        PanelFade::In(Panel(2));
        _ftueStep = 2;
        return;
    }
    if (_ftueStep != 2) return;
    PanelFade::Out(Panel(2));
    // Step 3 has no panel; it makes further calls return early, so the save is not written again.
    _ftueStep = 3;
    using BrannicTools::Core::Save::PlayerSave;
    if (PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>()) {
        // Set only here, so leaving during either panel does not mark the tutorial as seen.
        save->CapsuleUpgradeFtueShowed = true;
        static_cast<void>(save->Save());
    }
    Hide();
}

}  // namespace Game::UI

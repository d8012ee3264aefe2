/*
 * Runs the home screen by reacting to its two tabs and handing over to play. Link connects the tab
 * events once; after that each opening resets the home tab, selects it after a short delay and
 * scans the inventory, and the selection event moves the camera. A press of play starts the game
 * at once, while delayed calls bring in the HUD, hide this screen and show the goal. Other menus
 * are looked up at the time of use and may be absent, so each lookup is tested.
 */
#include "screens/MainMenu.h"

#include "core/CoroutineService.h"
#include "core/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/AnchoredMove.h"
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/HomeTabButton.h"
#include "screens/ProgressionMenu.h"
#include "screens/RegisteredMenu.h"
#include "screens/ScreenCamera.h"
#include "screens/SquadFTUEMenu.h"
#include "screens/SquadMenu.h"
#include "services/analytics/Events.h"

namespace Game::UI {
namespace {

using BrannicTools::Core::CoroutineService;
using BrannicTools::Core::Haptics;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::SaveMaster;
// Not `Events`: menus have their own member of that name.
using AnalyticsEvents = Game::Utils::Events;

PlayerSave* Save() {
    return SaveMaster::GetSave<PlayerSave>();
}

}  // namespace

void MainMenu::OnEnable() {
    Menu::OnEnable();
    Link();
}

// Called from both OnEnable and OnShowStart: until both tabs are set it does nothing, and a later
// call tries again. _linked keeps the listeners single, since a second set would run the play
// action twice on one tap.
void MainMenu::Link() {
    if (_linked || !_homeTabButton || !_squadTabButton) return;
    _linked = true;
    _homeTabButton->OnClick.add(lifetime(), [this] { OnPlayButtonClicked(); });
    _homeTabButton->OnSelected.add(lifetime(), [this] { OnHomeTabButtonSelected(); });
    _squadTabButton->OnClick.add(lifetime(), [this] { OnSquadTabButtonClicked(); });
}

void MainMenu::OnShowStart() {
    Menu::OnShowStart();
    Link();
    if (HomeTabButton* home = _homeTabButton.get()) {
        // Reset has to come before the delayed Select, which returns early for a tab that still
        // counts as selected or a group still in transition; OnSelected would then not be raised
        // and the camera would not move home.
        home->Reset();
        const engine::Ref<HomeTabButton> tab(home);
        // Selecting raises OnSelected, which plays the home camera move.
        CoroutineService::Delay(kSelectHomeDelay, [tab] {
            if (tab) tab->Select();
        });
    }
    if (engine::RectTransform* tabs = _tabs.get()) {
        // Tweens still aimed at the bar are ended first, or they would go on writing over the
        // position set here.
        engine().tweens().killByTarget(tabs);
        tabs->setAnchoredPosition({0.f, 0.f});
    }
    AnalyticsEvents::SetMenuTimeCounter(AnalyticsEvents::MenuType::Home);
    ScanInventory();
}

void MainMenu::ScanInventory() {
    const PlayerSave* save = Save();
    if (!save) return;
    const bool anyNew = InventoryRecords::AnyNew(*save);
    const bool anyUpgradable = InventoryRecords::AnyUpgradable(*save);
    TabButton* squadTab = _squadTabButton.get();
    // A new family outranks an upgrade on the squad tab: when both are true, only the new
    // notification is asked for.
    if (anyNew) {
        if (squadTab) squadTab->ShowNewNotification();
        if (!save->SquadFtueShowed)
            if (SquadFTUEMenu* tutorial = SquadFTUEMenu::Instance()) tutorial->Show();
    } else if (anyUpgradable) {
        if (squadTab) squadTab->ShowUpgradeNotification();
    }
    // Checked whatever the new-family test found: both tutorials may open together.
    if (anyUpgradable && !save->CapsuleUpgradeFtueShowed)
        if (CapsuleUpgradeFTUEMenu* tutorial = CapsuleUpgradeFTUEMenu::Instance()) tutorial->Show();
}

// Runs inside HomeTabButton::SelectTab, after the tab's animation has begun but before its
// selected flag is set, so during this call the home tab does not yet count as selected.
void MainMenu::OnHomeTabButtonSelected() {
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    if (TabButton* squadTab = _squadTabButton.get()) squadTab->Unselect();
    // The squad screen belongs to the squad tab: it goes when the home tab comes back.
    if (SquadMenu* squad = RegisteredMenu<SquadMenu>()) squad->HideImmediately();
    ScreenCamera::MoveTo(HOME_CAMERA, kTabCameraSeconds);
    if (SquadFTUEMenu* tutorial = RegisteredMenu<SquadFTUEMenu>()) tutorial->NextStep(true);
    AnalyticsEvents::SetMenuTimeCounter(AnalyticsEvents::MenuType::Home);
}

void MainMenu::OnSquadTabButtonClicked() {
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    if (HomeTabButton* home = _homeTabButton.get()) home->Unselect();
    if (SquadMenu* squad = SquadMenu::Instance()) squad->ShowImmediately();
    ScreenCamera::MoveTo(INVENTORY_CAMERA, kTabCameraSeconds);
    AnalyticsEvents::SetMenuTimeCounter(AnalyticsEvents::MenuType::Inventory);
}

void MainMenu::OnPlayButtonClicked() {
    if (HomeTabButton* home = _homeTabButton.get()) home->Unselect();
    AnchoredMove::ToY(_tabs.get(), kTabsHiddenY, kTabsMoveSeconds, engine::Ease::InBack);
    Haptics::PlayHaptic(Haptics::HapticsType::HeavyImpact);
    ScreenCamera::MoveTo(GAMEPLAY_CAMERA, kPlayCameraSeconds);

    // The delays outlive the home screen, which hides half-way through.
    const engine::Ref<MainMenu> self(this);
    // kHudDelay and kPlayCameraSeconds are both 1 second, so the projection switches once the
    // camera move has had its full time. The switch and the HUD go ahead even if this screen is
    // gone; only Hide needs it.
    CoroutineService::Delay(kHudDelay, [self] {
        ScreenCamera::SetOrthographic(true);
        if (ProgressionMenu* hud = ProgressionMenu::Instance()) hud->Show();
        if (self) self->Hide();
    });
    CoroutineService::Delay(kGoalDelay, [] {
        if (ProgressionMenu* hud = ProgressionMenu::Instance()) hud->ShowGoal();
    });

    if (GameManager* game = GameManager::Instance()) {
        game->UpdateSquad();
        game->StartGame();
    }
    FinishSquadTutorial();
}

void MainMenu::FinishSquadTutorial() {
    if (SquadFTUEMenu* tutorial = RegisteredMenu<SquadFTUEMenu>()) {
        tutorial->Finish();
        return;
    }
    // Pressing play ends the tutorial whether or not it was ever displayed.
    SquadFTUEMenu::MarkShown();
}

void MainMenu::GoToInventory() {
    Show();
    if (TabButton* squadTab = _squadTabButton.get()) squadTab->OnClickHandler();
}

void MainMenu::BumpCapsuleAnimation() {
    if (engine::Animation* animation = _capsuleAnimation.get(); animation && !_capsuleBumpClip.empty())
        animation->play(_capsuleBumpClip);
    _capsuleAvailable = true;
}

}  // namespace Game::UI

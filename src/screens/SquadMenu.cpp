#include "screens/SquadMenu.h"

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/level/GameScene.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "progression/InventoryRecords.h"
#include "progression/SquadRepair.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/BlobCard.h"
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/FamilyInfoMenu.h"
#include "screens/FamilySlot.h"
#include "screens/RegisteredMenu.h"
#include "screens/SelectionFamilySlot.h"
#include "screens/SquadFTUEMenu.h"
#include "screens/SquadSlot.h"
#include "services/analytics/Events.h"

namespace Game::UI {
namespace {

using BrannicTools::Core::Haptics;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::SaveMaster;
using AnalyticsEvents = Game::Utils::Events;

PlayerSave* Save() {
    return SaveMaster::GetSave<PlayerSave>();
}

void SquadTutorialStep() {
    if (SquadFTUEMenu* tutorial = RegisteredMenu<SquadFTUEMenu>()) tutorial->NextStep(false);
}

void UpgradeTutorialStep() {
    if (CapsuleUpgradeFTUEMenu* tutorial = RegisteredMenu<CapsuleUpgradeFTUEMenu>()) tutorial->NextStep();
}

// Opening the screen only takes the upgrade tutorial from its first panel to its second: at the second it
// waits for an upgrade, and a later opening must not end it as if one had been made.
void UpgradeTutorialScreenOpened() {
    CapsuleUpgradeFTUEMenu* tutorial = RegisteredMenu<CapsuleUpgradeFTUEMenu>();
    if (tutorial && tutorial->Step() == 1) tutorial->NextStep();
}

}  // namespace

void SquadMenu::OnEnable() {
    Menu::OnEnable();
    Init();
}

void SquadMenu::Init() {
    if (_initialised) return;
    _initialised = true;
    if (engine::Button* unselect = _unselectButton.get())
        unselect->onClick.add(lifetime(), [this] { UnselectFamilySlot(); });
    for (const engine::Ref<FamilySlot>& ref : _familySlots) {
        FamilySlot* slot = ref.get();
        if (!slot) continue;
        _familySlotsDict[slot->Id()] = slot;
        slot->SetLocked(true);
        slot->SetSelected(false);
        slot->OnSelectClick.add(lifetime(), [this](FamilySlot* s) { OnFamilySlotSelectClick(s); });
        slot->OnUpgradeClick.add(lifetime(), [this](FamilySlot* s) { OnFamilySlotUpgradeClick(s); });
        slot->OnInfoClick.add(lifetime(), [this](FamilySlot* s) { OnFamilySlotInfoClick(s); });
    }
    for (const engine::Ref<SelectionFamilySlot>& ref : _selectionFamilySlots)
        if (SelectionFamilySlot* slot = ref.get()) _selectionFamilySlotsDict[slot->Id()] = slot;
    for (const engine::Ref<SquadSlot>& ref : _squadSlots)
        if (SquadSlot* slot = ref.get())
            slot->OnSelectClick.add(lifetime(), [this](SquadSlot* s) { OnSquadSlotSelectClick(s); });
}

void SquadMenu::OnShowStart() {
    Menu::OnShowStart();
    Init();
    LoadData();
    PointTutorials();
    SquadTutorialStep();
    UpgradeTutorialScreenOpened();
}

void SquadMenu::OnHideStart() {
    Menu::OnHideStart();
    // Picking mode does not outlive the screen: the next opening starts from the plain view.
    if (_selectedFamilySlot) {
        if (SelectionFamilySlot* selection = SelectionSlotOf(_selectedFamilySlot->Id()))
            selection->Unselect({});
        OnFamilySlotUnselected();
    }
}

void SquadMenu::PointTutorials() {
    // The cards the tutorials speak of: the first new family's, and the first that can level up.
    engine::Object* newCard = nullptr;
    engine::Object* upgrade = nullptr;
    for (const engine::Ref<FamilySlot>& ref : _familySlots) {
        FamilySlot* slot = ref.get();
        if (!slot || slot->IsLocked()) continue;
        if (!newCard && slot->IsNew() && slot->_blobCard) newCard = &slot->_blobCard->object();
        if (!upgrade && slot->_upgradeButtonGroup && slot->_upgradeButtonGroup->activeSelf())
            upgrade = slot->_upgradeButtonGroup.get();
    }
    if (SquadFTUEMenu* tutorial = RegisteredMenu<SquadFTUEMenu>()) tutorial->PointStepAt(2, newCard);
    if (CapsuleUpgradeFTUEMenu* tutorial = RegisteredMenu<CapsuleUpgradeFTUEMenu>())
        tutorial->PointStepAt(2, upgrade);
}

FamilySlot* SquadMenu::FamilySlotOf(BlobFamily family) const {
    const auto found = _familySlotsDict.find(family);
    return found == _familySlotsDict.end() ? nullptr : found->second.get();
}

SelectionFamilySlot* SquadMenu::SelectionSlotOf(BlobFamily family) const {
    const auto found = _selectionFamilySlotsDict.find(family);
    return found == _selectionFamilySlotsDict.end() ? nullptr : found->second.get();
}

SquadSlot* SquadMenu::SquadSlotAt(int place) const {
    return place >= 0 && place < kPlaces ? _squadSlots[static_cast<std::size_t>(place)].get() : nullptr;
}

void SquadMenu::LoadData() {
    PlayerSave* save = Save();
    if (!save) return;
    SquadRepair::Repair(*save);
    // Marks and locks are rewritten from the save on every opening, whatever changed it meanwhile.
    for (const auto& [family, ref] : _familySlotsDict)
        if (FamilySlot* slot = ref.get()) {
            slot->SetSelected(false);
            slot->SetLocked(!save->ContainsFamily(ToSaved(family)));
            slot->HideBadge();
        }
    for (const auto& record : save->InventoryFamilies) {
        const BlobFamily family = FromSaved(record.Id);
        FamilySlot* slot = FamilySlotOf(family);
        if (!slot) continue;
        slot->SetLocked(false);
        if (record.New) slot->ShowBadge();
        slot->UpdateData();
        if (SelectionFamilySlot* selection = SelectionSlotOf(family)) selection->UpdateData();
    }
    InventoryCatalog* catalog = InventoryCatalog::Current();
    for (int place = 0; place < kPlaces && place < static_cast<int>(save->TeamIds.size()); ++place) {
        const BlobFamily family = FromSaved(save->TeamIds[static_cast<std::size_t>(place)]);
        if (FamilySlot* slot = FamilySlotOf(family)) slot->SetSelected(true);
        const InventoryBlobData* asset = catalog ? catalog->Family(family) : nullptr;
        if (SquadSlot* squadSlot = SquadSlotAt(place); squadSlot && asset) squadSlot->SetFamily(*asset);
    }
    static_cast<void>(save->Save());
}

void SquadMenu::OnFamilySlotSelectClick(FamilySlot* slot) {
    if (!slot) return;
    // A second card picked while one is: the first goes back to its place first.
    if (FamilySlot* previous = _selectedFamilySlot.get(); previous && previous != slot) {
        if (SelectionFamilySlot* selection = SelectionSlotOf(previous->Id())) selection->Unselect({});
        previous->SetVisibility(true);
    }
    SquadSlotsWiggle();
    slot->SetVisibility(false);
    if (engine::Object* layer = _selectionLayer.get()) layer->setActive(true);
    if (SelectionFamilySlot* selection = SelectionSlotOf(slot->Id())) selection->Selection();
    _selectedFamilySlot = slot;
    if (engine::Object* text = _switchText.get()) text->setActive(true);
    HideNewBadge(slot);
    SquadTutorialStep();
}

void SquadMenu::OnSquadSlotSelectClick(SquadSlot* squadSlot) {
    FamilySlot* picked = _selectedFamilySlot.get();
    if (!picked || !squadSlot) {
        Haptics::PlayHaptic(Haptics::HapticsType::Failure);
        return;
    }
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    const auto leaving = squadSlot->Id();
    if (const InventoryBlobData* asset = picked->InventoryBlobData()) squadSlot->SetFamily(*asset);
    // A family saved in two places is still in the squad after leaving one of them.
    if (leaving && !InSquad(*leaving))
        if (FamilySlot* leavingSlot = FamilySlotOf(*leaving)) leavingSlot->SetSelected(false);
    UnselectFamilySlot();
    picked->SetSelected(true);
    SquadTutorialStep();
    SaveSquad();
    RebuildPlayScene();
}

void SquadMenu::UnselectFamilySlot() {
    FamilySlot* picked = _selectedFamilySlot.get();
    if (!picked) return;
    const engine::Ref<SquadMenu> self(this);
    if (SelectionFamilySlot* selection = SelectionSlotOf(picked->Id())) {
        selection->Unselect([self] {
            if (self) self->OnFamilySlotUnselected();
        });
    } else {
        OnFamilySlotUnselected();
    }
}

void SquadMenu::OnFamilySlotUnselected() {
    DisableSquadSlotsWiggle();
    if (engine::Object* layer = _selectionLayer.get()) layer->setActive(false);
    if (FamilySlot* picked = _selectedFamilySlot.get()) picked->SetVisibility(true);
    _selectedFamilySlot.reset();
    if (engine::Object* text = _switchText.get()) text->setActive(false);
}

void SquadMenu::OnFamilySlotUpgradeClick(FamilySlot* slot) {
    if (!slot) return;
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    slot->UpdateData();
    for (const engine::Ref<SquadSlot>& ref : _squadSlots)
        if (SquadSlot* squadSlot = ref.get(); squadSlot && squadSlot->Id() == slot->Id())
            squadSlot->UpdateData();
    if (SelectionFamilySlot* selection = SelectionSlotOf(slot->Id())) selection->UpdateData();
    RebuildPlayScene();
    HideNewBadge(slot);
    UpgradeTutorialStep();
}

void SquadMenu::OnFamilySlotInfoClick(FamilySlot* slot) {
    if (!slot) return;
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    if (const InventoryBlobData* asset = slot->InventoryBlobData())
        if (FamilyInfoMenu* info = FamilyInfoMenu::Instance()) {
            info->SetFamily(*asset);
            info->Show();
        }
    HideNewBadge(slot);
    AnalyticsEvents::AddBombDetailsOpened(ToSaved(slot->Id()));
}

void SquadMenu::EquipFamily(const InventoryBlobData& asset) {
    Haptics::PlayHaptic(Haptics::HapticsType::Selection);
    OnFamilySlotSelectClick(FamilySlotOf(asset.Id()));
}

void SquadMenu::HideNewBadge(FamilySlot* slot) {
    if (!slot || !slot->IsNew()) return;
    slot->HideBadge();
    PlayerSave* save = Save();
    if (!save) return;
    if (auto* record = InventoryRecords::Find(*save, slot->Id())) record->New = false;
    static_cast<void>(save->Save());
}

void SquadMenu::SaveSquad() {
    PlayerSave* save = Save();
    if (!save) return;
    save->TeamIds.clear();
    for (const engine::Ref<SquadSlot>& ref : _squadSlots)
        if (const SquadSlot* slot = ref.get(); slot && slot->Id())
            save->TeamIds.push_back(ToSaved(*slot->Id()));
    // A place the screen never filled would leave the squad short; the repair fills it as a load would.
    SquadRepair::Repair(*save);
    static_cast<void>(save->Save());
}

void SquadMenu::AlreadyEquipped() {
    engine::Object* notice = _equippedText.get();
    if (!notice || notice->activeSelf()) return;
    notice->setActive(true);
    const engine::Ref<engine::Object> ref(notice);
    // On the real clock: the notice goes after a second whatever the game's time scale.
    engine()
        .tweens()
        .delayedCall(kEquippedNoticeSeconds,
                     [ref] {
                         if (ref) ref->setActive(false);
                     })
        .setUpdate(true)
        .link(notice->lifetime());
}

bool SquadMenu::EquippedNoticeShowing() const {
    const engine::Object* notice = _equippedText.get();
    return notice && notice->activeSelf();
}

void SquadMenu::SquadSlotsWiggle() {
    for (const engine::Ref<SquadSlot>& ref : _squadSlots)
        if (SquadSlot* slot = ref.get()) slot->Wiggle();
}

void SquadMenu::DisableSquadSlotsWiggle() {
    for (const engine::Ref<SquadSlot>& ref : _squadSlots)
        if (SquadSlot* slot = ref.get()) slot->DisableWiggle();
}

bool SquadMenu::InSquad(BlobFamily family) const {
    for (const engine::Ref<SquadSlot>& ref : _squadSlots)
        if (const SquadSlot* slot = ref.get(); slot && slot->Id() == family) return true;
    return false;
}

GameScene* SquadMenu::PlayScene() const {
    return engine().findObjectOfType<GameScene>();
}

void SquadMenu::RebuildPlayScene() {
    if (GameScene* scene = PlayScene(); scene && scene->LevelContent()) scene->Reload();
}

}  // namespace Game::UI

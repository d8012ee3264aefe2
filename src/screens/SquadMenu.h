#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"
#include "menus/MenuInstance.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Game {
class GameScene;
class InventoryBlobData;
}  // namespace Game

namespace Game::UI {

class FamilySlot;
class SelectionFamilySlot;
class SquadSlot;

// The squad screen behind the home screen's squad tab: a card per family (locked until owned) with its XP
// and upgrade, and the squad's three places. The player changes the squad by picking a family card, then the
// place it should take; a family already in the squad cannot be picked again. Every change is saved at once
// and the play scene behind the screen is set up again with it, so what the home view shows, and the next
// level throws, is always the saved squad.
class SquadMenu : public BrannicTools::Menus::MenuInstance<SquadMenu> {
  public:
    static constexpr int kPlaces = 3;
    // How long the "already in the squad" notice stays up.
    static constexpr float kEquippedNoticeSeconds = 1.f;

    // Authored links.
    std::array<engine::Ref<SquadSlot>, kPlaces> _squadSlots;
    engine::Ref<engine::Object> _switchText;
    engine::Ref<engine::Object> _equippedText;
    std::vector<engine::Ref<FamilySlot>> _familySlots;
    std::vector<engine::Ref<SelectionFamilySlot>> _selectionFamilySlots;
    engine::Ref<engine::Object> _selectionLayer;
    engine::Ref<engine::Button> _unselectButton;

    void LoadData();
    void OnFamilySlotSelectClick(FamilySlot* slot);
    void OnSquadSlotSelectClick(SquadSlot* squadSlot);
    void UnselectFamilySlot();
    void OnFamilySlotUnselected();
    void OnFamilySlotUpgradeClick(FamilySlot* slot);
    void OnFamilySlotInfoClick(FamilySlot* slot);
    // Picking mode for the family (the info screen's equip button).
    void EquipFamily(const InventoryBlobData& asset);
    void HideNewBadge(FamilySlot* slot);
    void SaveSquad();
    void AlreadyEquipped();
    void SquadSlotsWiggle();
    void DisableSquadSlotsWiggle();

    FamilySlot* SelectedFamilySlot() const { return _selectedFamilySlot.get(); }
    bool EquippedNoticeShowing() const;
    FamilySlot* FamilySlotOf(BlobFamily family) const;
    SquadSlot* SquadSlotAt(int place) const;

    void OnEnable() override;

  protected:
    void OnShowStart() override;
    void OnHideStart() override;

  private:
    void Init();
    // Aims the tutorials' arrows at the cards they speak of, which depend on the inventory.
    void PointTutorials();
    SelectionFamilySlot* SelectionSlotOf(BlobFamily family) const;
    bool InSquad(BlobFamily family) const;
    // The play scene now loaded; it is built again for every level, so it is looked up, never kept.
    GameScene* PlayScene() const;
    void RebuildPlayScene();

    bool _initialised = false;
    std::map<BlobFamily, engine::Ref<FamilySlot>> _familySlotsDict;
    std::map<BlobFamily, engine::Ref<SelectionFamilySlot>> _selectionFamilySlotsDict;
    engine::Ref<FamilySlot> _selectedFamilySlot;
};

}  // namespace Game::UI

/*
 * Deals a capsule out over the stands and steps through its slots. InitStands has to come first:
 * it stores the capsule, fills the pools, picks a layout and maps families to stands.
 * IsNextRewardSpecial then looks at the slot under _rewardStep without moving it, while ShowReward
 * fills that slot's stand and moves on, so the question must be asked before the reveal.
 */
#include "game/capsule/RewardStands.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/capsule/Stand.h"
#include "game/pools/BlobsPooler.h"
#include "screens/CapsuleMenu.h"

namespace Game {

void RewardStands::InitStands(const CapsuleData& capsuleData) {
    _currentCapsuleData = capsuleData;
    const CapsuleData::FamilyCounts families = capsuleData.GetFamilies();
    std::vector<BlobFamily> familyList;
    for (const auto& [family, count] : families) familyList.push_back(family);
    BlobsPooler* spawner = _links.blobSpawner.get();
    if (spawner) {
        spawner->SetFamilies(familyList);
        spawner->FillObjectPools();
    }
    if (UI::CapsuleMenu* menu = UI::CapsuleMenu::Instance())
        menu->ResetMenu(static_cast<int>(families.size()));
    // Both layouts are emptied before the new one is set up: Stand::InitStand appends blobs
    // without clearing earlier ones, and plinths of the other layout must not stay visible.
    ResetStands();
    _standsDictionary.clear();

    const auto& layout = families.size() == 2 ? _links.twoFamiliesStands : _links.threeFamiliesStands;
    for (std::size_t k = 0; k < families.size() && k < layout.size(); ++k) {
        Stand* stand = layout[k].get();
        if (!stand) continue;
        const auto& [family, count] = families[k];
        // A family named by two slots gets 5 * 2 = 10 places, one named once gets 5.
        stand->InitStand(spawner, family, Stand::kBlobsPerReward * count);
        _standsDictionary.emplace_back(family, stand);
    }
}

Stand* RewardStands::StandOf(BlobFamily family) const {
    for (const auto& [shown, stand] : _standsDictionary)
        if (shown == family) return stand.get();
    return nullptr;
}

bool RewardStands::IsNextRewardSpecial() const {
    if (!_currentCapsuleData || _rewardStep < 0 || _rewardStep >= CapsuleData::kSlots) return false;
    const Stand* stand = StandOf(_currentCapsuleData->Slot(_rewardStep));
    return stand && stand->IsNew();
}

void RewardStands::ShowReward() {
    if (!_currentCapsuleData || _rewardStep < 0 || _rewardStep >= CapsuleData::kSlots) return;
    if (Stand* stand = StandOf(_currentCapsuleData->Slot(_rewardStep))) stand->FillStand();
    // The step advances even if no stand shows the family, which keeps later reveals matched to
    // their slots.
    ++_rewardStep;
}

void RewardStands::ResetStands() {
    _rewardStep = 0;
    for (const auto* layout : {&_links.twoFamiliesStands, &_links.threeFamiliesStands})
        for (const engine::Ref<Stand>& stand : *layout)
            if (stand) stand->ResetStand();
}

void RewardStands::ShowSummary() {
    for (const auto& [family, stand] : _standsDictionary)
        if (stand) stand->ShowSummary();
    // The screen outlives the stands; a stand area unloaded meanwhile (a reload) has no summary to show.
    engine()
        .tweens()
        .delayedCall(kSummaryPanelDelay,
                     [] {
                         if (UI::CapsuleMenu* menu = UI::CapsuleMenu::Instance()) menu->ShowSummaryPanel();
                     })
        .setUpdate(true)
        .link(lifetime());
}

}  // namespace Game

/*
 * Answers questions about the saved family records by scanning them in order, without changing the
 * save.
 */
#include "progression/InventoryRecords.h"

#include <algorithm>

#include "progression/BlobXp.h"
#include "save/PlayerSave.h"

namespace Game {

// Shares the const search; casting const away is valid because this overload was given a save that
// may be changed.
InventoryRecords::InventoryFamily* InventoryRecords::Find(PlayerSave& save, BlobFamily family) {
    return const_cast<InventoryFamily*>(Find(static_cast<const PlayerSave&>(save), family));
}

const InventoryRecords::InventoryFamily* InventoryRecords::Find(const PlayerSave& save, BlobFamily family) {
    const SaveFamily id = ToSave(family);
    for (const InventoryFamily& record : save.InventoryFamilies)
        if (record.Id == id) return &record;
    return nullptr;
}

bool InventoryRecords::IsUpgradable(const InventoryFamily& record) {
    // With an UpgradeLevel of 3, XP worth level 3 or more passes and XP worth level 2 does not.
    return BlobXp::CumulativeXpToLevel(record.Xp) >= record.UpgradeLevel;
}

bool InventoryRecords::AnyNew(const PlayerSave& save) {
    return std::any_of(save.InventoryFamilies.begin(), save.InventoryFamilies.end(),
                       [](const InventoryFamily& record) { return record.New; });
}

bool InventoryRecords::AnyUpgradable(const PlayerSave& save) {
    return std::any_of(save.InventoryFamilies.begin(), save.InventoryFamilies.end(), IsUpgradable);
}

}  // namespace Game

/*
 * Computes a family's figures from its base values and the BlobXp curves, and moves XP and level
 * between this object and the player save. Upgrade changes only the copy held here, so Save must
 * follow for the new level to last, and an OpenSave in between would overwrite it with the
 * recorded one.
 */
#include "progression/InventoryBlobData.h"

#include "engine/core/Log.h"
#include "progression/BlobXp.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace Game {

using BrannicTools::Core::Save::InventoryFamily;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::SaveMaster;

// With base 150, level 1 gives 150 + 1·30/2 = 165 and NextRange gives 150 + 2·31/2 = 181.
int InventoryBlobData::CurrentRange() const {
    return _baseRange + BlobXp::LevelToRange(_upgradeLevel);
}
int InventoryBlobData::NextRange() const {
    return _baseRange + BlobXp::LevelToRange(_upgradeLevel + 1);
}
int InventoryBlobData::CurrentPower() const {
    return _basePower + BlobXp::LevelToPower(_upgradeLevel);
}
int InventoryBlobData::NextPower() const {
    return _basePower + BlobXp::LevelToPower(_upgradeLevel + 1);
}

// Subtracts the total that completed the previous level, which is 0 at level 1. At level 2 with 20
// XP it gives 20 - 7 = 13 against a cost of 9.
int InventoryBlobData::GetUpgradableXp() const {
    return _xp - BlobXp::LevelToCumulativeXp(_upgradeLevel - 1);
}

int InventoryBlobData::GetUpgradeCost() const {
    return BlobXp::LevelToXp(_upgradeLevel);
}

// At level 2 the threshold is 16 XP: √25 - 3 = 2 passes, while 15 XP truncates to 1 and fails.
bool InventoryBlobData::CanUpgrade() const {
    return BlobXp::CumulativeXpToLevel(_xp) >= _upgradeLevel;
}

void InventoryBlobData::Upgrade() {
    _upgradeLevel += 1;
}

void InventoryBlobData::OpenSave() {
    if (const PlayerSave* save = SaveMaster::GetSave<PlayerSave>()) OpenSave(*save);
}

void InventoryBlobData::OpenSave(const PlayerSave& save) {
    const InventoryFamily* record = InventoryRecords::Find(save, _family);
    if (!record) return;
    _xp = record->Xp;
    _upgradeLevel = record->UpgradeLevel;
}

void InventoryBlobData::Save() {
    PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
    if (!save) {
        engine::Log::error("[Inventory] no player save to write " + _name + " into");
        return;
    }
    Save(*save);
}

void InventoryBlobData::Save(PlayerSave& save) {
    // Only these two fields are written, so the rest of an existing record stays as it was.
    if (InventoryFamily* record = InventoryRecords::Find(save, _family)) {
        record->Xp = _xp;
        record->UpgradeLevel = _upgradeLevel;
    } else {
        save.InventoryFamilies.push_back({InventoryRecords::ToSave(_family), _xp, _upgradeLevel, false});
    }
    static_cast<void>(save.Save());
}

}  // namespace Game

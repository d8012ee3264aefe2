#pragma once

#include "game/data/BlobFamily.h"
#include "save/BlobFamily.h"
#include "save/InventoryFamily.h"

namespace BrannicTools::Core::Save {
class PlayerSave;
}

namespace Game {

// The experience rules applied straight to the saved family records, for the screens that look at the
// whole inventory without going through the per-family assets (the home screen's scan, the capsule show).
class InventoryRecords {
  public:
    using InventoryFamily = BrannicTools::Core::Save::InventoryFamily;
    using PlayerSave = BrannicTools::Core::Save::PlayerSave;
    using SaveFamily = BrannicTools::Core::Save::BlobFamily;

    InventoryRecords() = delete;

    // The saves keep their own copy of the family enumeration; the values are the same.
    static SaveFamily ToSave(BlobFamily family) { return static_cast<SaveFamily>(static_cast<int>(family)); }
    static BlobFamily ToGame(SaveFamily family) { return static_cast<BlobFamily>(static_cast<int>(family)); }

    // The first record of the family, or null when the family is not owned.
    static InventoryFamily* Find(PlayerSave& save, BlobFamily family);
    static const InventoryFamily* Find(const PlayerSave& save, BlobFamily family);

    // The record's XP pays for its current level (inclusive).
    static bool IsUpgradable(const InventoryFamily& record);
    static bool AnyNew(const PlayerSave& save);
    static bool AnyUpgradable(const PlayerSave& save);
};

}  // namespace Game

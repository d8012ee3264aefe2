#pragma once

#include <initializer_list>
#include <vector>

#include "save/BlobFamily.h"
#include "save/FileConfiguration.h"
#include "save/InventoryFamily.h"
#include "save/SaveData.h"

namespace BrannicTools::Core::Save {

// The player's progress: the next level, the owned families, the squad, tutorial flags, the capsule gauge
// and the sound and haptics switches.
class PlayerSave : public SaveData {
  public:
    static constexpr const char* TYPE_NAME = "PlayerSave";
    // Experience a family gains from one capsule reward.
    static constexpr int CAPSULE_XP = 5;
    // The squad always has this many slots.
    static constexpr std::size_t TEAM_SIZE = 3;

    PlayerSave();

    const char* TypeName() const override { return TYPE_NAME; }
    void ResetData() override;
    void OnBeforeSave() override { saveFileConfig = saveConfig; }
    void OnBeforeLoad() override { saveFileConfig = saveConfig; }

    bool ContainsFamily(BlobFamily family) const;
    // Grants a capsule's rewards: each family listed gains CAPSULE_XP, joining the inventory as new when
    // it was not owned. The caller saves.
    void AddXp(std::initializer_list<BlobFamily> families);
    // A capsule's three families, in order (bomb1, bomb2, bomb3).
    template <typename Capsule>
    void AddXp(const Capsule& capsule) {
        AddXp({capsule.bomb1, capsule.bomb2, capsule.bomb3});
    }

    FileConfiguration saveConfig;
    int LevelToLoad = 0;
    std::vector<InventoryFamily> InventoryFamilies;
    std::vector<BlobFamily> TeamIds;
    bool CapsuleUpgradeFtueShowed = false;
    bool SquadFtueShowed = false;
    float CapsuleFillBoxAmount = 0.f;
    int OpenedCapsules = 0;
    bool SoundState = true;
    bool HapticsState = true;

    static const bool REGISTERED;

  protected:
    void WriteFields(engine::JsonObjectWriter& writer) const override;
    void ReadFields(engine::JsonObjectReader& reader, ReadSource source) override;
};

}  // namespace BrannicTools::Core::Save

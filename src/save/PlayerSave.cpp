/*
 * Sets the defaults of the player's record, adds capsule experience and maps the fields to and
 * from JSON. SaveData drives it: Save() leads to WriteFields, Load() to ReadFields, and a failed
 * load ends in ResetData. The two field methods must use the same keys, and stored values must
 * stay inside the ranges ReadFields accepts, or the next load refuses the whole file.
 */
#include "save/PlayerSave.h"

#include <algorithm>

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"
#include "save/SaveDataTypes.h"
#include "save/SaveLimits.h"

namespace BrannicTools::Core::Save {

const bool PlayerSave::REGISTERED = SaveDataTypes::Add<PlayerSave>();

PlayerSave::PlayerSave() {
    saveConfig.fileName = "player";
    ResetData();
}

// Leaves saveConfig and the version alone, so a record that falls back to its defaults still knows
// its file.
void PlayerSave::ResetData() {
    LevelToLoad = 0;
    InventoryFamilies = {
        {BlobFamily::Fire, 0, 1, false}, {BlobFamily::Water, 0, 1, false}, {BlobFamily::Plant, 0, 1, false}};
    // Must hold TEAM_SIZE entries, the only length ReadFields accepts.
    TeamIds = {BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant};
    CapsuleUpgradeFtueShowed = false;
    SquadFtueShowed = false;
    CapsuleFillBoxAmount = 0.f;
    OpenedCapsules = 0;
    SoundState = true;
    HapticsState = true;
}

bool PlayerSave::ContainsFamily(BlobFamily family) const {
    return std::any_of(InventoryFamilies.begin(), InventoryFamilies.end(),
                       [&](const InventoryFamily& f) { return f.Id == family; });
}

// Looks each family up afresh, since push_back may move the vector's elements. A family listed
// twice while not owned joins with 5 and then rises to 10.
void PlayerSave::AddXp(std::initializer_list<BlobFamily> families) {
    for (const BlobFamily family : families) {
        const auto owned = std::find_if(InventoryFamilies.begin(), InventoryFamilies.end(),
                                        [&](const InventoryFamily& f) { return f.Id == family; });
        if (owned != InventoryFamilies.end()) {
            // Capping before adding keeps the sum from overflowing and within MAX_COUNT:
            // 999,999,998 is first cut to 999,999,995 and ends at 1,000,000,000.
            owned->Xp = std::min(owned->Xp, SaveLimits::MAX_COUNT - CAPSULE_XP) + CAPSULE_XP;
        } else {
            InventoryFamilies.push_back({family, CAPSULE_XP, 1, true});
        }
    }
}

void PlayerSave::WriteFields(engine::JsonObjectWriter& writer) const {
    // ReadFields drops this block when it comes from a save file, but SaveSnapshot's copies pass
    // through this JSON as authored data and take their file location from it.
    writer.writeObject("saveConfig", [&](engine::JsonObjectWriter& o) { saveConfig.Write(o); });
    writer.write("LevelToLoad", LevelToLoad);
    writer.writeObjects("InventoryFamilies", InventoryFamilies,
                        [](engine::JsonObjectWriter& o, const InventoryFamily& f) { f.Write(o); });
    writer.write("TeamIds", TeamIds);
    writer.write("CapsuleUpgradeFtueShowed", CapsuleUpgradeFtueShowed);
    writer.write("SquadFtueShowed", SquadFtueShowed);
    writer.write("CapsuleFillBoxAmount", CapsuleFillBoxAmount);
    writer.write("OpenedCapsules", OpenedCapsules);
    writer.write("SoundState", SoundState);
    writer.write("HapticsState", HapticsState);
}

// A bad value is noted in the reader and reading goes on; SerializationManager checks the reader
// at the end and puts the old values back.
void PlayerSave::ReadFields(engine::JsonObjectReader& reader, ReadSource source) {
    ReadConfig(reader, source, saveConfig);
    reader.read("LevelToLoad", LevelToLoad, 0, SaveLimits::MAX_LEVEL);
    reader.readObjects("InventoryFamilies", InventoryFamilies,
                       [](engine::JsonObjectReader& o, InventoryFamily& f) { f.Read(o); });
    std::vector<BlobFamily> team = TeamIds;
    if (reader.read("TeamIds", team, BlobFamily::Fire, BlobFamily::Bomb)) {
        // The thrower and the squad screen index exactly three slots.
        if (team.size() == TEAM_SIZE) {
            TeamIds = std::move(team);
        } else {
            reader.fail("TeamIds", "a squad has " + std::to_string(TEAM_SIZE) + " families");
        }
    }
    reader.read("CapsuleUpgradeFtueShowed", CapsuleUpgradeFtueShowed);
    reader.read("SquadFtueShowed", SquadFtueShowed);
    float fill = CapsuleFillBoxAmount;
    if (reader.read("CapsuleFillBoxAmount", fill)) {
        // The gauge stores a fraction of one capsule.
        if (fill >= 0.f && fill <= 1.f) {
            CapsuleFillBoxAmount = fill;
        } else {
            reader.fail("CapsuleFillBoxAmount", "outside [0, 1]");
        }
    }
    reader.read("OpenedCapsules", OpenedCapsules, 0, SaveLimits::MAX_COUNT);
    reader.read("SoundState", SoundState);
    reader.read("HapticsState", HapticsState);
}

}  // namespace BrannicTools::Core::Save

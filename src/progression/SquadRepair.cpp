#include "progression/SquadRepair.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/BlobFamily.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace Game {
namespace {

using BrannicTools::Core::Save::InventoryFamily;
using SaveFamily = BrannicTools::Core::Save::BlobFamily;

constexpr SaveFamily kStartingSquad[] = {SaveFamily::Fire, SaveFamily::Water, SaveFamily::Plant};

bool Contains(const std::vector<SaveFamily>& families, SaveFamily family) {
    return std::find(families.begin(), families.end(), family) != families.end();
}

// Owned families, each once, in enumeration order.
std::vector<SaveFamily> OwnedFamilies(const SquadRepair::PlayerSave& save) {
    std::vector<SaveFamily> owned;
    for (int value = 0; value < kBlobFamilyCount; ++value) {
        const auto family = static_cast<SaveFamily>(value);
        if (save.ContainsFamily(family)) owned.push_back(family);
    }
    return owned;
}

}  // namespace

bool SquadRepair::Repair(PlayerSave& save) {
    bool changed = false;
    if (OwnedFamilies(save).size() < PlayerSave::TEAM_SIZE) {
        for (const SaveFamily family : kStartingSquad)
            if (!save.ContainsFamily(family)) save.InventoryFamilies.push_back({family, 0, 1, false});
        changed = true;
    }
    const std::vector<SaveFamily> owned = OwnedFamilies(save);

    // First pass: the places whose family can stay; the others are marked empty. An owned family saved in
    // two places keeps both: a squad of one family is a choice the thrower plays as it stands.
    std::vector<SaveFamily> kept;
    std::vector<bool> filled(PlayerSave::TEAM_SIZE, false);
    std::vector<SaveFamily> team(PlayerSave::TEAM_SIZE, SaveFamily::Fire);
    for (std::size_t place = 0; place < PlayerSave::TEAM_SIZE && place < save.TeamIds.size(); ++place) {
        const SaveFamily family = save.TeamIds[place];
        if (!Contains(owned, family)) continue;
        team[place] = family;
        filled[place] = true;
        kept.push_back(family);
    }
    // Second pass: the empty places, in order, from the owned families the squad lacks.
    auto candidate = owned.begin();
    for (std::size_t place = 0; place < PlayerSave::TEAM_SIZE; ++place) {
        if (filled[place]) continue;
        while (candidate != owned.end() && Contains(kept, *candidate)) ++candidate;
        if (candidate == owned.end()) break;  // cannot happen: three families are owned
        team[place] = *candidate;
        kept.push_back(*candidate);
    }
    if (team != save.TeamIds) {
        save.TeamIds = std::move(team);
        changed = true;
    }
    return changed;
}

void SquadRepair::RepairSaved() {
    PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    if (!save || !Repair(*save)) return;
    engine::Log::warning("[Save] the saved squad was incomplete or held families not owned; mended");
    static_cast<void>(save->Save());
}

}  // namespace Game

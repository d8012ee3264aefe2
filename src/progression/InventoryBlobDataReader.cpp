/*
 * Fills an InventoryBlobData from a JSON object, writing straight into its private fields as a
 * friend. Loading takes two steps: Read hands the name of the level-1 blob data back to the
 * caller, who passes the matching object to SetBlobDataLevel1.
 */
#include "progression/InventoryBlobDataReader.h"

#include <limits>

#include "engine/io/JsonObjectReader.h"
#include "game/data/DataEnumNames.h"
#include "game/data/DataFieldReader.h"
#include "progression/InventoryBlobData.h"

namespace Game {
namespace {

// Figures a card can still print; anything larger is a typo, not a design.
constexpr int kMaxBaseFigure = 100000;

}  // namespace

void InventoryBlobDataReader::Read(engine::JsonObjectReader& root, InventoryBlobData& data,
                                   std::string& blobDataLevel1) {
    DataFieldReader::ReadColor(root, "_primaryColor", data._primaryColor);
    root.read("_backgroundSprite", data._backgroundSprite);
    root.read("_blobSprite", data._blobSprite);
    // Goes to the output parameter, not into data, because the asset holds a pointer and this
    // reader does not resolve names.
    root.read("_blobDataLevel1Ref", blobDataLevel1);
    if (root.require("_name")) root.read("_name", data._name);
    // Required because the family selects the saved record; a missing key would otherwise leave
    // the default, Fire.
    if (root.require("_family")) {
        DataFieldReader::ReadName(root, "_family", data._family, DataEnumNames::ParseBlobFamily, "family");
    }
    DataFieldReader::ReadName(root, "_rarity", data._rarity, DataEnumNames::ParseRarity, "rarity");
    DataFieldReader::ReadInt(root, "_baseRange", data._baseRange, 0, kMaxBaseFigure);
    DataFieldReader::ReadInt(root, "_basePower", data._basePower, 0, kMaxBaseFigure);
    // The mirrors of the save: authored as a preview, overwritten by OpenSave.
    DataFieldReader::ReadInt(root, "_upgradeLevel", data._upgradeLevel, 1, std::numeric_limits<int>::max());
    // XP may be 0 but the level above starts at 1, so GetUpgradableXp subtracts at least the total
    // of level 0, which is 0.
    DataFieldReader::ReadInt(root, "_xp", data._xp, 0, std::numeric_limits<int>::max());
    DataFieldReader::ReadNonNegative(root, "_rangeRate", data._rangeRate);
    DataFieldReader::ReadNonNegative(root, "_powerRate", data._powerRate);
}

// The asset shares ownership of the blob data, which therefore lives at least as long as this link
// to it.
void InventoryBlobDataReader::SetBlobDataLevel1(InventoryBlobData& data,
                                                std::shared_ptr<const BlobData> blob) {
    data._blobDataLevel1Ref = std::move(blob);
}

}  // namespace Game

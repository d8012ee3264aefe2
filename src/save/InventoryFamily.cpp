#include "save/InventoryFamily.h"

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"
#include "save/SaveLimits.h"

namespace BrannicTools::Core::Save {

void InventoryFamily::Write(engine::JsonObjectWriter& writer) const {
    writer.write("Id", Id);
    writer.write("Xp", Xp);
    writer.write("UpgradeLevel", UpgradeLevel);
    writer.write("New", New);
}

void InventoryFamily::Read(engine::JsonObjectReader& reader) {
    reader.read("Id", Id, BlobFamily::Fire, BlobFamily::Bomb);
    reader.read("Xp", Xp, 0, SaveLimits::MAX_COUNT);
    // Levels start at 1 and index the upgrade tables; 0 or less would read before their start.
    reader.read("UpgradeLevel", UpgradeLevel, 1, SaveLimits::MAX_COUNT);
    reader.read("New", New);
}

}  // namespace BrannicTools::Core::Save

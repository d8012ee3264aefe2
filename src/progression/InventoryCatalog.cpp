/*
 * Builds a table with one slot per blob family from the JSON files of the inventory folder, and
 * hands it out only when every slot was filled without an error. Each file goes through the
 * reader, a duplicate check and, when a database is given, a check of its level-1 blob before it
 * takes its slot. The catalog keeps ownership of the assets, and lookups give plain pointers to
 * them.
 */
#include "progression/InventoryCatalog.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/data/AssetFolder.h"
#include "game/data/BlobData.h"
#include "game/data/ContentErrors.h"
#include "game/data/DataEnumNames.h"
#include "game/data/GameDataLoader.h"
#include "game/data/GameDatabase.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryBlobDataReader.h"

namespace Game {

InventoryCatalog* InventoryCatalog::Current() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine->services().get<InventoryCatalog>() : nullptr;
}

std::unique_ptr<InventoryCatalog> InventoryCatalog::Load(const engine::Resources& resources,
                                                         const GameDatabase* database,
                                                         ContentErrors& errors) {
    auto catalog = std::make_unique<InventoryCatalog>();
    // The caller's list may already hold errors from other data, so success is judged by what this
    // load adds, not by an empty list.
    const std::size_t errorsBefore = errors.Count();
    for (const AssetFolder::File& file : AssetFolder::List(resources, INVENTORY_FOLDER)) {
        auto data = std::make_shared<InventoryBlobData>();
        std::string blobName;
        if (!AssetFolder::Read(resources, file.relative, errors, [&](engine::JsonObjectReader& root) {
                InventoryBlobDataReader::Read(root, *data, blobName);
            }))
            continue;
        const int index = static_cast<int>(data->Id());
        // The first file read for a family keeps the slot; a later one is reported, which makes
        // the whole load fail.
        if (catalog->_families[index]) {
            errors.Add(file.relative, "_family",
                       "a second asset for " + std::string(DataEnumNames::Name(data->Id())));
            continue;
        }
        // An asset that names no level-1 blob, or a load without a database, skips the link and is
        // still accepted.
        if (database && !blobName.empty()) {
            std::shared_ptr<const BlobData> blob = database->Blob(data->Id(), kMinBlobLevel);
            if (!blob || blob->Name() != blobName) {
                errors.Add(file.relative, "_blobDataLevel1Ref",
                           "\"" + blobName + "\" is not the level-1 blob of " +
                               std::string(DataEnumNames::Name(data->Id())));
                continue;
            }
            InventoryBlobDataReader::SetBlobDataLevel1(*data, std::move(blob));
        }
        catalog->_families[index] = std::move(data);
    }
    // A file skipped above leaves its slot unfilled, so its family is listed here too unless
    // another file supplied it.
    for (int index = 0; index < kBlobFamilyCount; ++index) {
        if (catalog->_families[index]) continue;
        errors.Add(INVENTORY_FOLDER, "",
                   "no asset for " + std::string(DataEnumNames::Name(static_cast<BlobFamily>(index))));
    }
    if (errors.Count() != errorsBefore) return nullptr;
    return catalog;
}

std::unique_ptr<InventoryCatalog> InventoryCatalog::LoadAndLog(const engine::Resources& resources,
                                                               const GameDatabase* database) {
    ContentErrors errors(GameDataLoader::RootLabel(resources));
    auto catalog = Load(resources, database, errors);
    for (const std::string& line : errors.Lines()) engine::Log::error(line);
    return catalog;
}

// The pointer stays owned by the catalog and leads to the shared asset, so a change made through
// it is seen by every user.
InventoryBlobData* InventoryCatalog::Family(BlobFamily family) const {
    const int index = static_cast<int>(family);
    if (index < 0 || index >= kBlobFamilyCount) return nullptr;
    return _families[index].get();
}

}  // namespace Game

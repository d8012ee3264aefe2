#pragma once
#include <array>
#include <memory>

#include "game/data/BlobFamily.h"

namespace engine {
class Resources;
}

namespace Game {

class ContentErrors;
class GameDatabase;
class InventoryBlobData;

// The inventory assets of every family, one per family, shared by all screens for the run:
//     data/inventory/<Name>.json    InventoryBlobData
// Loaded all or nothing, like the rest of the game data: a missing or doubled family is an error line and
// no catalog at all, so the squad screen never shows a family without its card.
class InventoryCatalog {
  public:
    static constexpr const char* INVENTORY_FOLDER = "data/inventory";

    // The catalog the running game provides as an engine service; null when there is none.
    static InventoryCatalog* Current();

    // database (may be null) links each family's level-1 blob data.
    static std::unique_ptr<InventoryCatalog> Load(const engine::Resources& resources,
                                                  const GameDatabase* database, ContentErrors& errors);
    // The same, logging each error line.
    static std::unique_ptr<InventoryCatalog> LoadAndLog(const engine::Resources& resources,
                                                        const GameDatabase* database);

    // Never null for a family value of the enumeration; null outside it.
    InventoryBlobData* Family(BlobFamily family) const;

  private:
    std::array<std::shared_ptr<InventoryBlobData>, kBlobFamilyCount> _families;
};

}  // namespace Game

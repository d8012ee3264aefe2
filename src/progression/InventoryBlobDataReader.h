#pragma once
#include <memory>
#include <string>

namespace engine {
class JsonObjectReader;
}

namespace Game {

class BlobData;
class InventoryBlobData;

// Reads one family's inventory asset. The family and its name are required (a card without them means
// nothing); the base figures default as a new asset does; the level-1 blob is named and linked afterwards.
class InventoryBlobDataReader {
  public:
    static void Read(engine::JsonObjectReader& root, InventoryBlobData& data, std::string& blobDataLevel1);

    // Links the level-1 blob data (the catalog checks that it belongs to the family).
    static void SetBlobDataLevel1(InventoryBlobData& data, std::shared_ptr<const BlobData> blob);
};

}  // namespace Game

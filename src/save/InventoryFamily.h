#pragma once

#include "save/BlobFamily.h"

namespace engine {
class JsonObjectReader;
class JsonObjectWriter;
}  // namespace engine

namespace BrannicTools::Core::Save {

// One owned blob family as the player save keeps it.
struct InventoryFamily {
    BlobFamily Id = BlobFamily::Fire;
    int Xp = 0;
    int UpgradeLevel = 1;
    bool New = false;  // obtained and not looked at yet

    void Write(engine::JsonObjectWriter& writer) const;
    void Read(engine::JsonObjectReader& reader);

    bool operator==(const InventoryFamily&) const = default;
};

}  // namespace BrannicTools::Core::Save

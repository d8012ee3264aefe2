/*
 * Stores a level's plain values directly in the LevelData but puts the names of its enemy,
 * patterns and backdrop in refs, so the matching pointers are still unset when Read returns.
 */
#include "game/data/LevelDataReader.h"

#include "engine/io/JsonObjectReader.h"
#include "game/data/DataEnumNames.h"
#include "game/data/DataFieldReader.h"
#include "game/data/LevelData.h"

namespace Game {

void LevelDataReader::Read(engine::JsonObjectReader& root, LevelData& data, LevelDataRefs& refs) {
    if (root.require("_blobCount"))
        DataFieldReader::ReadInt(root, "_blobCount", data._blobCount, 1, kMaxBlobCount);
    if (root.require("_enemyData")) root.read("_enemyData", refs.enemyData);
    // No require here: a level may leave out its backdrop, and an empty name stands for the
    // default.
    root.read("_background", refs.background);
    if (root.require("_patternsData")) root.read("_patternsData", refs.patternsData);
    DataFieldReader::ReadName(root, "_family1", data._family1, DataEnumNames::ParseBlobFamily, "family");
    DataFieldReader::ReadName(root, "_family2", data._family2, DataEnumNames::ParseBlobFamily, "family");
    DataFieldReader::ReadName(root, "_family3", data._family3, DataEnumNames::ParseBlobFamily, "family");
}

}  // namespace Game

/*
 * Reads a looping sequence plus its hub; the hub stays outside the level list, so neither GetLevel
 * nor AllLevels returns it.
 */
#include "loading/LevelSequenceByLoopAndHub.h"

#include "engine/io/JsonObjectReader.h"
#include "loading/ContentDataReader.h"

namespace BrannicTools::LoaderManager {

void LevelSequenceByLoopAndHub::Read(engine::JsonObjectReader& reader) {
    LevelSequenceByLoop::Read(reader);
    // There is no require call for this key, unlike the level list.
    reader.readObject("_hubData",
                      [&](engine::JsonObjectReader& hub) { _hubData = ContentDataReader::Read(hub); });
}

}  // namespace BrannicTools::LoaderManager

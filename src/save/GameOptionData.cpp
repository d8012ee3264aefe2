/*
 * Writes the switches to JSON and reads them back under the same keys, so renaming a key means
 * changing both methods and losing that setting from existing saves.
 */
#include "save/GameOptionData.h"

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"

namespace BrannicTools::Core::Save {

void GameOptionData::Write(engine::JsonObjectWriter& writer) const {
    writer.write("IsSoundMuted", IsSoundMuted);
    writer.write("IsMusicMuted", IsMusicMuted);
    writer.write("HapticsEnabled", HapticsEnabled);
}

void GameOptionData::Read(engine::JsonObjectReader& reader) {
    reader.read("IsSoundMuted", IsSoundMuted);
    reader.read("IsMusicMuted", IsMusicMuted);
    reader.read("HapticsEnabled", HapticsEnabled);
}

}  // namespace BrannicTools::Core::Save

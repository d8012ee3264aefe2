/*
 * Reads the name, the field shared by the sequence kinds, whose own Read calls this first.
 */
#include "loading/LevelSequence.h"

#include "engine/io/JsonObjectReader.h"

namespace BrannicTools::LoaderManager {

void LevelSequence::Read(engine::JsonObjectReader& reader) {
    reader.read("name", _name);
}

}  // namespace BrannicTools::LoaderManager

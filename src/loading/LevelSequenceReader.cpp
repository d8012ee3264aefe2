/*
 * Creates the sequence class named by the "type" field and hands the same reader to its virtual
 * Read, which chains to the base class for the shared fields.
 */
#include "loading/LevelSequenceReader.h"

#include <string>

#include "engine/io/JsonObjectReader.h"
#include "loading/LevelSequenceByLoop.h"
#include "loading/LevelSequenceByLoopAndHub.h"
#include "loading/LevelSequenceByLoopAndStep.h"

namespace BrannicTools::LoaderManager {

std::shared_ptr<LevelSequence> LevelSequenceReader::Read(engine::JsonObjectReader& reader) {
    std::string type;
    reader.require("type");
    // No sequence is created without a readable type, since the class decides which other fields
    // are read.
    if (!reader.read("type", type)) return nullptr;
    std::shared_ptr<LevelSequence> sequence;
    // Names must match exactly, case included; a new sequence class needs its own branch here.
    if (type == "LevelSequenceByLoop") {
        sequence = std::make_shared<LevelSequenceByLoop>();
    } else if (type == "LevelSequenceByLoopAndHub") {
        sequence = std::make_shared<LevelSequenceByLoopAndHub>();
    } else if (type == "LevelSequenceByLoopAndStep") {
        sequence = std::make_shared<LevelSequenceByLoopAndStep>();
    } else {
        reader.fail("type", "unknown level sequence class \"" + type + "\"");
        return nullptr;
    }
    sequence->Read(reader);
    // Field errors don't turn the result into null, so the caller has to consult the reader as
    // well.
    return sequence;
}

}  // namespace BrannicTools::LoaderManager

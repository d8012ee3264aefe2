#pragma once

#include <memory>

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::LoaderManager {

class LevelSequence;

// Reads one authored level sequence, whose "type" names its class ("LevelSequenceByLoop",
// "LevelSequenceByLoopAndHub" or "LevelSequenceByLoopAndStep").
struct LevelSequenceReader {
    // Nothing, with the error recorded in the reader, for a missing or unknown type.
    static std::shared_ptr<LevelSequence> Read(engine::JsonObjectReader& reader);
};

}  // namespace BrannicTools::LoaderManager

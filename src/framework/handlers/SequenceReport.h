#pragma once

namespace engine {
class JsonObjectWriter;
}

namespace BrannicFramework {

// The run report's key of the game flow: "sequence", the name of the sequence running at exit
// ("MainSequence", "ReloadMain"), empty between two sequences.
struct SequenceReport {
    static void Write(engine::JsonObjectWriter& root);
};

}  // namespace BrannicFramework

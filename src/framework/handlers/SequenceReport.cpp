/*
 * Asks for the last sequence at the moment of writing, and still writes the key when there is
 * none.
 */
#include "framework/handlers/SequenceReport.h"

#include "engine/io/JsonObjectWriter.h"
#include "framework/FrameworkSequence.h"

namespace BrannicFramework {

void SequenceReport::Write(engine::JsonObjectWriter& root) {
    const auto sequence = FrameworkSequence::LastSequence();
    root.write("sequence", sequence ? sequence->Name() : std::string());
}

}  // namespace BrannicFramework

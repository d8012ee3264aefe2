/*
 * Serves levels from a flat list and, past its end, keeps cycling through the tail that starts at
 * the reset index. Read rejects the values that would break that arithmetic, and GetLevel checks
 * them again because SetLevels stores whatever it is given.
 */
#include "loading/LevelSequenceByLoop.h"

#include <limits>

#include "engine/io/JsonObjectReader.h"
#include "loading/ContentData.h"
#include "loading/ContentDataReader.h"

namespace BrannicTools::LoaderManager {

std::shared_ptr<ContentData> LevelSequenceByLoop::GetLevel(int index) {
    const int count = NbLevels();
    // Refused when read; only data built by hand can get here.
    if (count == 0 || _resetIndex < 0 || _resetIndex >= count) return nullptr;
    if (index < 0) index = 0;
    if (index < count) return _levelsData[static_cast<std::size_t>(index)];
    // At least 1, since the reset index was checked to be below count; the remainder below relies
    // on it.
    const int loopLength = count - _resetIndex;
    // With 10 levels and reset index 5, number 17 gives 5 + 7 % 5 = entry 7. Subtracting count
    // first keeps the sum within the list even for the largest int.
    return _levelsData[static_cast<std::size_t>(_resetIndex + (index - count) % loopLength)];
}

std::vector<std::shared_ptr<ContentData>> LevelSequenceByLoop::AllLevels() const {
    std::vector<std::shared_ptr<ContentData>> levels;
    for (const auto& level : _levelsData)
        if (level) levels.push_back(level);
    return levels;
}

void LevelSequenceByLoop::Read(engine::JsonObjectReader& reader) {
    LevelSequence::Read(reader);
    reader.require("_levelsData");
    reader.readObjects("_levelsData", _levelsData,
                       [](engine::JsonObjectReader& entry, std::shared_ptr<ContentData>& level) {
                           level = ContentDataReader::Read(entry);
                       });
    // Only the lower bound can be given here; the upper one depends on the list and is checked
    // below.
    reader.read("_resetIndex", _resetIndex, 0, std::numeric_limits<int>::max());
    // The loop after the last level divides by the length of its tail.
    if (_levelsData.empty()) {
        reader.fail("_levelsData", "a level sequence needs at least one level");
    } else if (_resetIndex >= NbLevels()) {
        reader.fail("_resetIndex", "the reset index must be below the number of levels (" +
                                       std::to_string(NbLevels()) + ")");
    }
}

}  // namespace BrannicTools::LoaderManager

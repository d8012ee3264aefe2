/*
 * Maps a level number to a level in three stages: the sequence picks a loop by its first number,
 * the loop picks a step by cycling, and the step picks a level from a seeded shuffle. The global
 * level number is handed down unchanged through all of them, so the result depends just on that
 * number, the seed and the authored data. Answers are cached by number, which is why replacing the
 * data must also empty the cache.
 */
#include "loading/LevelSequenceByLoopAndStep.h"

#include <limits>

#include "engine/io/JsonObjectReader.h"
#include "loading/ContentData.h"
#include "loading/ContentDataReader.h"
#include "loading/SubtractiveRandom.h"

namespace BrannicTools::LoaderManager {
namespace {

// Level numbers are never negative in play; floored division keeps a stray negative one in range anyway.
int FloorMod(std::int64_t value, int divisor) {
    // The % operator takes the sign of the value: -1 % 3 is -1, which becomes 2 here. The divisor
    // must be positive.
    const std::int64_t r = value % divisor;
    return static_cast<int>(r < 0 ? r + divisor : r);
}

std::int64_t FloorDiv(std::int64_t value, int divisor) {
    // Division truncates toward zero, so a negative value with a remainder needs one less: -1 / 3
    // gives 0 and becomes -1, while -3 / 3 stays -1.
    const std::int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

// Seeds are 32-bit and add with wrap-around, as the authored orders were produced.
std::int32_t WrappingSeed(std::int32_t seed, std::int64_t offset) {
    // The addition is done unsigned because signed overflow is undefined; 2147483647 plus 1 comes
    // out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(offset));
}

}  // namespace

std::shared_ptr<ContentData> LevelSequenceByLoopAndStep::Step::GetLevel(int index, std::int32_t seed) const {
    const int count = LevelCount();
    if (count == 0) return nullptr;
    // With 3 levels, seed 10 and number 7, the block is 7 / 3 = 2, so the shuffle uses seed 12 and
    // the level at position 7 % 3 = 1 is returned. The order is rebuilt on each call; the
    // sequence's cache spares repeats.
    const auto order = ShuffleOrdered(m_levels, WrappingSeed(seed, FloorDiv(index, count)));
    return order[static_cast<std::size_t>(FloorMod(index, count))];
}

std::shared_ptr<ContentData> LevelSequenceByLoopAndStep::Loop::GetLevel(int index, std::int32_t seed) const {
    const int count = NumberOfStep();
    if (count == 0) return nullptr;
    // The step is counted from the loop's start, but the step itself receives the global number.
    // In a loop of 2 steps starting at 5, number 8 uses step (8 - 5) % 2 = 1. Widening first keeps
    // the subtraction from overflowing.
    return GetStep(FloorMod(static_cast<std::int64_t>(index) - m_levelMin, count)).GetLevel(index, seed);
}

std::vector<std::shared_ptr<ContentData>> LevelSequenceByLoopAndStep::ShuffleOrdered(
    const std::vector<std::shared_ptr<ContentData>>& list, std::int32_t seed) {
    std::vector<std::shared_ptr<ContentData>> result;
    if (list.empty()) return result;
    // One draw per permutation: the same number picks every position from the shrinking remainder.
    const std::int32_t r = SubtractiveRandom(seed).Next();
    std::vector<std::shared_ptr<ContentData>> remaining = list;
    result.reserve(list.size());
    result.push_back(remaining.front());
    remaining.erase(remaining.begin());
    while (!remaining.empty()) {
        // For A, B, C, D and a draw of 7: A stays first, 7 % 3 = 1 takes C from B, C, D, then 7 %
        // 2 = 1 takes D from B, D, and B comes last.
        const std::size_t i = static_cast<std::size_t>(r) % remaining.size();
        result.push_back(remaining[i]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return result;
}

std::shared_ptr<ContentData> LevelSequenceByLoopAndStep::GetLevel(int index) {
    if (const auto cached = _cachedLevels.find(index); cached != _cachedLevels.end()) return cached->second;
    // Searching from the back finds the last listed loop that has already started, so loops are
    // expected in ascending order of their first number. With starts 0, 10 and 20, number 15
    // belongs to the loop at 10.
    for (auto loop = _loops.rbegin(); loop != _loops.rend(); ++loop) {
        if (loop->LevelMin() > index) continue;
        ++_computed;
        _cachedLevel = loop->GetLevel(index, _seed);
        _cachedLevels[index] = _cachedLevel;
        return _cachedLevel;
    }
    // The default level answers for every number when there are no loops; once a loop exists it is
    // not consulted here.
    if (_loops.empty()) return _defaultlevel;

    // Below every loop: answered as the first number at or past the first loop's start that sits on the
    // same step, so the step cycle stays in phase.
    const Loop& first = _loops.front();
    const int steps = first.NumberOfStep();
    // Read refuses such a loop, but Setup doesn't check, and the rounding below divides by this
    // count.
    if (steps == 0) return nullptr;
    const std::int64_t gap = static_cast<std::int64_t>(first.LevelMin()) - index;
    // Rounds the gap up to whole step cycles. With a first start of 10, 3 steps and number 5, the
    // gap of 5 becomes 6 and the number 11, which is on step 1, just as 5 is when counted back
    // from 10.
    const std::int64_t raised = index + (gap + steps - 1) / steps * steps;
    const int raisedIndex = static_cast<int>(raised);
    ++_computed;
    _cachedLevel = first.GetLevel(raisedIndex, _seed);
    _cachedLevels.emplace(raisedIndex, _cachedLevel);
    return _cachedLevel;
}

// The default level is not included, and a level authored in several steps appears once for each.
std::vector<std::shared_ptr<ContentData>> LevelSequenceByLoopAndStep::AllLevels() const {
    std::vector<std::shared_ptr<ContentData>> levels;
    for (const Loop& loop : _loops)
        for (int s = 0; s < loop.NumberOfStep(); ++s)
            for (const auto& level : loop.GetStep(s).Levels())
                if (level) levels.push_back(level);
    return levels;
}

void LevelSequenceByLoopAndStep::Setup(std::shared_ptr<ContentData> defaultLevel, std::int32_t seed,
                                       std::vector<Loop> loops) {
    _defaultlevel = std::move(defaultLevel);
    _seed = seed;
    _loops = std::move(loops);
    // Cached answers are keyed by level number alone, so they would outlive the seed and loops
    // they came from. The computed count is not reset.
    _cachedLevels.clear();
    _cachedLevel = nullptr;
}

void LevelSequenceByLoopAndStep::Step::Read(engine::JsonObjectReader& reader) {
    reader.require("m_levels");
    reader.readObjects("m_levels", m_levels,
                       [](engine::JsonObjectReader& entry, std::shared_ptr<ContentData>& level) {
                           level = ContentDataReader::Read(entry);
                       });
    // Picking a level divides by the step's level count.
    if (m_levels.empty()) reader.fail("m_levels", "a step needs at least one level");
}

void LevelSequenceByLoopAndStep::Loop::Read(engine::JsonObjectReader& reader) {
    reader.read("m_levelMin", m_levelMin, 0, std::numeric_limits<int>::max());
    reader.require("m_steps");
    reader.readObjects("m_steps", m_steps,
                       [](engine::JsonObjectReader& entry, Step& step) { step.Read(entry); });
    // Picking a step divides by the loop's step count.
    if (m_steps.empty()) reader.fail("m_steps", "a loop needs at least one step");
}

void LevelSequenceByLoopAndStep::Read(engine::JsonObjectReader& reader) {
    LevelSequence::Read(reader);
    reader.readObject("_defaultlevel", [&](engine::JsonObjectReader& level) {
        _defaultlevel = ContentDataReader::Read(level);
    });
    reader.read("_seed", _seed);
    reader.readObjects("_loops", _loops,
                       [](engine::JsonObjectReader& entry, Loop& loop) { loop.Read(entry); });
    // Either one is enough to answer; with neither, GetLevel would return null for every number.
    if (_loops.empty() && !_defaultlevel)
        reader.fail("_loops", "a step sequence needs loops or a default level");
    _cachedLevels.clear();
    _cachedLevel = nullptr;
}

}  // namespace BrannicTools::LoaderManager

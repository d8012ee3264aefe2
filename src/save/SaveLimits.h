#pragma once

namespace BrannicTools::Core::Save {

// Bounds on counters read from save files. A save is outside input: values past these were not written
// by the game, and near the integer limit the game's own increments would overflow.
struct SaveLimits {
    static constexpr int MAX_COUNT = 1'000'000'000;
};

}  // namespace BrannicTools::Core::Save

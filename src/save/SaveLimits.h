#pragma once

namespace BrannicTools::Core::Save {

// Bounds on numbers read from save files and the command line. A save is outside input: values past these
// were not written by the game, and near the integer limit the arithmetic done with them would overflow.
struct SaveLimits {
    static constexpr int MAX_COUNT = 1'000'000'000;
    // The 0-based level: analytics count steps across levels (nine a level, see Events::GetStepIndex) and
    // the screens show the level + 1, both in int; this leaves them far from the limit.
    static constexpr int MAX_LEVEL = 100'000'000;

    // value + 1, held at limit: a counter the game raises must never leave the range its own next load
    // accepts, or the save it writes would be refused as broken.
    static constexpr int Incremented(int value, int limit) { return value < limit ? value + 1 : limit; }
};

}  // namespace BrannicTools::Core::Save

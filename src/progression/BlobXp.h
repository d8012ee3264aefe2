#pragma once

namespace Game {

// The family experience and stat curves. They are closed formulas rather than a table so that every level
// has a value and designers only ever tune the two base figures of a family. Arithmetic is on 32-bit signed
// integers and wraps on overflow instead of being undefined, so a corrupted save can never crash the game.
class BlobXp {
  public:
    BlobXp() = delete;

    // XP needed to go from `level` to `level` + 1: 2·level + 5.
    static int LevelToXp(int level);
    // Total XP at which a family at `level` may upgrade: level·(level + 6).
    static int LevelToCumulativeXp(int level);
    // How many levels `xp` pays for: ⌊√(xp + 9) − 3⌋, in single precision. A result that does not fit an
    // int (the square root of a negative sum, or an infinity) gives the minimum int: a defined value in place
    // of an undefined conversion, and one below every upgrade level, so a corrupted XP never unlocks one.
    static int CumulativeXpToLevel(int xp);
    // Range bonus of a level: level·(level + 29) / 2.
    static int LevelToRange(int level);
    // Power bonus of a level: level·(level + 9) / 2.
    static int LevelToPower(int level);
    // Range gained on reaching `level`: level + 14.
    static int LevelToRangeDelta(int level);
    // Power gained on reaching `level`: level + 4.
    static int LevelToPowerDelta(int level);
};

}  // namespace Game

#include <gtest/gtest.h>

#include <limits>

#include "progression/BlobXp.h"

namespace Game {
namespace {

struct LevelRow {
    int level, xp, cumulativeXp, range, power, rangeDelta, powerDelta;
};

// The first rows of the curves as designers check them, with the default base range 150 and power 45.
constexpr LevelRow kRows[] = {
    {1, 7, 7, 165, 50, 15, 5},   {2, 9, 16, 181, 56, 16, 6},  {3, 11, 27, 198, 63, 17, 7},
    {4, 13, 40, 216, 71, 18, 8}, {5, 15, 55, 235, 80, 19, 9},
};

TEST(BlobXpTest, FirstLevelsMatchTheDesignTable) {
    for (const LevelRow& row : kRows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(BlobXp::LevelToXp(row.level), row.xp);
        EXPECT_EQ(BlobXp::LevelToCumulativeXp(row.level), row.cumulativeXp);
        EXPECT_EQ(150 + BlobXp::LevelToRange(row.level), row.range);
        EXPECT_EQ(45 + BlobXp::LevelToPower(row.level), row.power);
        EXPECT_EQ(BlobXp::LevelToRangeDelta(row.level), row.rangeDelta);
        EXPECT_EQ(BlobXp::LevelToPowerDelta(row.level), row.powerDelta);
    }
}

TEST(BlobXpTest, CurvesAgreeWithEachOther) {
    for (int level = 1; level <= 2000; ++level) {
        SCOPED_TRACE(level);
        // A level's span is what its upgrade threshold adds to the previous one...
        ASSERT_EQ(BlobXp::LevelToCumulativeXp(level) - BlobXp::LevelToCumulativeXp(level - 1),
                  BlobXp::LevelToXp(level));
        // ...and the deltas are the steps of the bonus curves.
        ASSERT_EQ(BlobXp::LevelToRange(level) - BlobXp::LevelToRange(level - 1),
                  BlobXp::LevelToRangeDelta(level));
        ASSERT_EQ(BlobXp::LevelToPower(level) - BlobXp::LevelToPower(level - 1),
                  BlobXp::LevelToPowerDelta(level));
    }
}

TEST(BlobXpTest, CumulativeXpPaysForLevelsAtExactlyTheThreshold) {
    EXPECT_EQ(BlobXp::CumulativeXpToLevel(0), 0);
    // Below a few thousand levels single precision is exact: the threshold is inclusive and one XP short
    // is a level short.
    for (int level = 1; level <= 1000; ++level) {
        SCOPED_TRACE(level);
        const int threshold = BlobXp::LevelToCumulativeXp(level);
        ASSERT_EQ(BlobXp::CumulativeXpToLevel(threshold), level);
        ASSERT_EQ(BlobXp::CumulativeXpToLevel(threshold - 1), level - 1);
    }
}

TEST(BlobXpTest, CumulativeXpToLevelRoundsInSinglePrecision) {
    // (5003² − 1) has no exact float square root below 5003: the float result reaches 5003, so one XP short
    // of level 5000 already pays for it. A double computation would answer 4999.
    EXPECT_EQ(BlobXp::CumulativeXpToLevel(BlobXp::LevelToCumulativeXp(5000) - 1), 5000);
    // Negative totals (a damaged save) still give a number, never a trap.
    EXPECT_EQ(BlobXp::CumulativeXpToLevel(-9), -3);
    EXPECT_EQ(BlobXp::CumulativeXpToLevel(-10), std::numeric_limits<int>::min());
    // xp + 9 wraps past the largest int into a negative sum.
    EXPECT_EQ(BlobXp::CumulativeXpToLevel(std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace Game

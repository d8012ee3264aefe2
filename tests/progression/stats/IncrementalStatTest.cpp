/*
 * Exercises a stat by itself: how its level is bounded, stored and announced, and how formulas,
 * easings and curves turn a level into a value or a cost. The fixture registers a preferences
 * store with the engine's services, and stats given a key read and write their level there. Most
 * tests set the public fields directly and then ask for results, so they also show which fields
 * take effect without a further call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Storage.h"
#include "engine/io/TempDir.h"
#include "progression/stats/IncrementalStat.h"
#include "save/SaveLimits.h"

namespace BrannicTools::Ascendo {
namespace {

// A running engine with a preferences store in a private folder, as the game has.
class IncrementalStatTest : public ::testing::Test {
  protected:
    IncrementalStatTest() { Provide(); }
    // Members are destroyed in reverse order, the store before the engine, so the service must let
    // go of it first.
    ~IncrementalStatTest() override { _engine.services().provide<engine::Preferences>(nullptr); }

    // A fresh store reading the file from disk, as after a restart.
    void Provide() {
        // Withdrawn first, because the assignment below destroys the old store while the service
        // would still point to it. The new store is built before the old one goes, so it sees only
        // what was already written to disk, not something saved on destruction.
        _engine.services().provide<engine::Preferences>(nullptr);
        _preferences = std::make_unique<engine::Preferences>(engine::Storage(_dir.path()));
        _engine.services().provide<engine::Preferences>(_preferences.get());
    }

    // Declared first, so it outlives the store that works in its folder.
    engine::test::TempDir _dir{engine::test::TempDir::memoryBase()};
    engine::Engine _engine;
    std::unique_ptr<engine::Preferences> _preferences;
};

TEST_F(IncrementalStatTest, FreshStatGrowsAsLevelSquaredAndCubed) {
    IncrementalStat stat("Damage");
    EXPECT_EQ(stat.Level(), 1);
    EXPECT_FLOAT_EQ(stat.Value(), 1.f);
    EXPECT_FLOAT_EQ(stat.Cost(), 1.f);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(2), 4.f);
    EXPECT_FLOAT_EQ(stat.GetCostAtLevel(2), 8.f);
    ASSERT_EQ(stat.GetValues().size(), 100u);
    // Lists count from 0 and levels from 1: index 9 is level 10, worth 10 * 10 = 100.
    EXPECT_FLOAT_EQ(stat.GetValues()[9], 100.f);
    ASSERT_EQ(stat.costByLevel.size(), 100u);
    EXPECT_EQ(stat.costByLevel[2].level, 3);
    EXPECT_DOUBLE_EQ(stat.costByLevel[2].value, 27.0);
    // The preview curve takes the level itself as its time, not a ratio from 0 to 1.
    EXPECT_FLOAT_EQ(stat.valueCurvePreview.evaluate(3.f), 9.f);
}

// The preferences file is outside input: whatever level it holds, the next level is a number.
TEST_F(IncrementalStatTest, AStoredLevelOutsideItsBoundsIsBroughtBack) {
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}) {
        _preferences->setInt("Ascendo_Stat", stored);
        IncrementalStat stat("Stat");
        stat.preferencesKey = "Stat";
        // A formula without clamping ignores maxLevel, so only the general bound on counts can
        // hold the stored level down.
        stat.valueProgressionType = ProgressionType::Formula;
        const int level = stat.Level();
        EXPECT_GE(level, 1) << stored;
        EXPECT_LE(level, BrannicTools::Core::Save::SaveLimits::MAX_COUNT) << stored;
        // With INT_MAX let through, this addition would overflow, which is undefined for a signed
        // int.
        stat.SetLevel(level + 1);
        // At least the old level rather than exactly one more, since a level already at the upper
        // bound cannot rise.
        EXPECT_GE(stat.Level(), level) << stored;
        EXPECT_TRUE(std::isfinite(stat.GetLevelRatio(stat.Level()))) << stored;
    }
}

TEST_F(IncrementalStatTest, SetterClampsByTypeAndRaisesTheStoredLevel) {
    struct Case {
        ProgressionType valueType;
        bool clampFormulas;
        int assigned;
        int stored;
    };
    // The lower bound of 1 holds for each type tried here. The upper one, 100 by default, binds
    // Ease and Curve, but a formula only when clampMaxLevelForFormulas is set: 150 stays 150
    // without it.
    const Case cases[] = {
        {ProgressionType::Formula, false, 0, 1},     {ProgressionType::Formula, false, -5, 1},
        {ProgressionType::Formula, false, 150, 150}, {ProgressionType::Formula, true, 150, 100},
        {ProgressionType::Ease, false, 150, 100},    {ProgressionType::Curve, false, 150, 100},
        {ProgressionType::Ease, false, -5, 1},
    };
    for (const Case& c : cases) {
        IncrementalStat stat("Stat");
        stat.preferencesKey = "Stat";
        stat.valueProgressionType = c.valueType;
        stat.clampMaxLevelForFormulas = c.clampFormulas;
        std::vector<int> raised;
        const auto listening = stat.OnLevelUpdated.connect([&](int level) { raised.push_back(level); });
        // The store keeps the level of the case before, so the second case writes 1 over 1 and
        // listeners are still told. They get the level after clamping: assigning 150 to an Ease
        // stat raises 100.
        stat.SetLevel(c.assigned);
        EXPECT_EQ(stat.Level(), c.stored) << c.assigned;
        EXPECT_EQ(stat.level, c.stored);
        EXPECT_EQ(_preferences->getInt("Ascendo_Stat"), c.stored);
        EXPECT_EQ(raised, std::vector<int>{c.stored});
    }
}

// The level is written through at once: a store that reads the file afresh (the next launch, or the one after
// a crash) finds it, and a stat kept in its field never touches the store.
TEST_F(IncrementalStatTest, LevelSurvivesARestartThroughThePreferencesStore) {
    {
        IncrementalStat stat("Income");
        stat.preferencesKey = "Income";
        stat.SetLevel(7);
        IncrementalStat field("Field");
        field.saveLevelInPreferences = false;
        field.preferencesKey = "Field";
        field.SetLevel(5);
        EXPECT_EQ(field.Level(), 5);
    }
    Provide();
    IncrementalStat stat("Income");
    stat.preferencesKey = "Income";
    EXPECT_EQ(stat.Level(), 7);
    // Level 7 squared: the value follows the level read back from disk.
    EXPECT_FLOAT_EQ(stat.Value(), 49.f);
    EXPECT_FALSE(_preferences->hasKey("Ascendo_Field"));
    IncrementalStat noKey("NoKey");
    // Without a key only the common prefix is left.
    EXPECT_EQ(noKey.PreferencesFullKey(), "Ascendo_");
}

TEST_F(IncrementalStatTest, MaxLevelOneIsCorrectedSoRatiosNeverDivideByZero) {
    IncrementalStat stat("Stat");
    stat.valueProgressionType = ProgressionType::Ease;
    stat.maxLevel = 1;
    // The ratio is (level - 1) / (maxLevel - 1), here 4 / 0, so this case has to be caught and
    // counts as full.
    EXPECT_FLOAT_EQ(stat.GetLevelRatio(5), 1.f);  // safe even before validation
    // Writing the field checks nothing; this call raises maxLevel to 2, the least that gives two
    // distinct ratios, 0 and 1.
    stat.UpdateContent();
    EXPECT_EQ(stat.maxLevel, 2);
    EXPECT_FLOAT_EQ(stat.GetLevelRatio(1), 0.f);
    EXPECT_FLOAT_EQ(stat.GetLevelRatio(2), 1.f);
    EXPECT_EQ(stat.GetValues().size(), 2u);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(2), 100.f);
}

TEST_F(IncrementalStatTest, EasingAndCurvesStayWithinTheirBounds) {
    IncrementalStat stat("Stat");
    stat.valueProgressionType = ProgressionType::Ease;
    // OutBack runs past its end before settling, so unclamped values in the middle levels would
    // exceed 20.
    stat.valueEase = engine::Ease::OutBack;
    stat.minValue = 10.f;
    stat.maxValue = 20.f;
    stat.maxLevel = 10;
    for (const float value : stat.GetValues()) {
        EXPECT_LE(value, 20.f);
        EXPECT_GE(value, 10.f);
    }
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(1), 10.f);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(10), 20.f);
    // Levels past maxLevel count as maxLevel, here 10.
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(500), 20.f);

    stat.costProgressionType = ProgressionType::Curve;
    stat.costCurve = engine::AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {1.f, 3.f, 0.f, 0.f}});
    stat.minCost = 100.f;
    stat.maxCost = 200.f;
    EXPECT_FLOAT_EQ(stat.GetCostAtLevel(10), 200.f);  // lerped: the curve's 3 counts as 1
    // Without lerping the curve gives the cost directly: its 3 is the answer, and minCost and
    // maxCost play no part.
    stat.lerpCostCurve = false;
    EXPECT_FLOAT_EQ(stat.GetCostAtLevel(10), 3.f);
}

TEST_F(IncrementalStatTest, FormulasSeeParametersAsWrittenAndFailQuietly) {
    engine::LogCapture log;
    struct Case {
        const char* formula;
        float atLevel3;
    };
    // Only "level" and "Level" are known; other names count as 0, so the fourth case is 3 ^ 2 + 0
    // = 9. A formula that does not parse gives 0, and so does a result that is not a finite float:
    // 1 / 0, the root of 3 - 12 = -9, or 10 ^ 300, which fits a double but not a float.
    const Case cases[] = {
        {"level * 2", 6.f}, {"Level * 2", 6.f},
        {"LEVEL * 2", 0.f}, {"Level ^ 2 + unknown", 9.f},
        {"Level * (", 0.f}, {"nofunction(Level)", 0.f},
        {"1 / 0", 0.f},     {"sqrt(Level - 12)", 0.f},
        {"10 ^ 300", 0.f},  {"", 0.f},
    };
    for (const Case& c : cases) {
        IncrementalStat stat("Stat");
        stat.valueFormula = c.formula;
        EXPECT_FLOAT_EQ(stat.GetValueAtLevel(3), c.atLevel3) << c.formula;
    }
    EXPECT_TRUE(log.lines().empty());

    IncrementalStat clamped("Clamped");
    clamped.clampMinMaxValue = true;
    clamped.maxValue = 50.f;
    clamped.clampMaxLevelForFormulas = true;
    clamped.maxLevel = 5;
    // Level 6 counts as 5, and 5 * 5 = 25 lies below the maximum of 50.
    EXPECT_FLOAT_EQ(clamped.GetValueAtLevel(6), 25.f);  // the level stops at 5
    clamped.maxLevel = 10;
    // Here the value is what gets clamped: 9 * 9 = 81 comes down to 50.
    EXPECT_FLOAT_EQ(clamped.GetValueAtLevel(9), 50.f);
}

TEST_F(IncrementalStatTest, FormulasUseListedStatsByNameOnly) {
    IncrementalStat income("Income");
    income.preferencesKey = "Income";
    income.valueFormula = "Level * 10";
    income.SetLevel(3);
    IncrementalStat bonus("Bonus");
    bonus.valueFormula = "Income + Level + Other";
    EXPECT_FLOAT_EQ(bonus.GetValueAtLevel(2), 2.f);  // not listed: 0
    bonus.statsUsedInFormulas = {&income};
    // Income at level 3 is 30, plus level 2, plus 0 for Other, which is still unlisted.
    EXPECT_FLOAT_EQ(bonus.GetValueAtLevel(2), 32.f);
    income.SetLevel(4);
    // The listed stat is read at its current level on each evaluation, so 40 + 2 follows without
    // refreshing bonus.
    EXPECT_FLOAT_EQ(bonus.GetValueAtLevel(2), 42.f);
}

// Stats wired to each other by code (the catalog refuses such assets) evaluate instead of recursing forever.
TEST_F(IncrementalStatTest, ACycleOfStatsEvaluatesWithoutEndlessRecursion) {
    IncrementalStat a("A");
    IncrementalStat b("B");
    a.valueFormula = "B + 1";
    b.valueFormula = "A + 10";
    a.statsUsedInFormulas = {&b};
    b.statsUsedInFormulas = {&a};
    EXPECT_FLOAT_EQ(a.GetValueAtLevel(1), 11.f);  // B sees A as 0 on the way back
    // A sees B as 0 and gives 1, plus 10. Had the call above left A counted as 0, this would be
    // 10.
    EXPECT_FLOAT_EQ(b.GetValueAtLevel(1), 11.f);
}

TEST_F(IncrementalStatTest, UnknownTypeLogsItsNumberAndGivesZero) {
    engine::LogCapture log;
    IncrementalStat stat("Stat");
    stat.valueProgressionType = static_cast<ProgressionType>(7);
    EXPECT_FLOAT_EQ(stat.GetValueAtLevel(1), 0.f);
    // A broken formula gives 0 in silence, but an unknown type is also logged.
    EXPECT_TRUE(log.contains("7 not handled"));
}

TEST_F(IncrementalStatTest, FlagsFollowTheTypes) {
    IncrementalStat stat("Stat");
    EXPECT_FALSE(stat.HasMaxLevel());
    EXPECT_TRUE(stat.UsingFormulas());
    EXPECT_FALSE(stat.NeedsMinMaxValue());
    stat.costProgressionType = ProgressionType::Curve;
    stat.lerpCostCurve = false;
    // One side is enough: the cost is a curve while the value is still a formula.
    EXPECT_TRUE(stat.HasMaxLevel());
    EXPECT_TRUE(stat.NeedsMaxLevel());
    // A curve that is not lerped gives the cost itself, so it needs no bounds.
    EXPECT_FALSE(stat.NeedsMinMaxCost());
    stat.valueProgressionType = ProgressionType::Ease;
    EXPECT_FALSE(stat.UsingFormulas());
    EXPECT_TRUE(stat.NeedsMinMaxValue());
}

}  // namespace
}  // namespace BrannicTools::Ascendo

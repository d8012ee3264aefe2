/*
 * Loads the stat catalog from copies of the shipped content, first as it is and then with faults
 * written into the copy. Loading reads the stat files, then turns the names in statsUsedInFormulas
 * into pointers between stats, and refuses links that form a cycle. The tests compare whole error
 * lines and their order, so a change of wording or of the order of checks shows up here.
 */
#include <gtest/gtest.h>

#include "game/data/ContentValidator.h"
#include "progression/stats/IncrementalStat.h"
#include "progression/stats/IncrementalStatCatalog.h"
#include "tests/game/data/ContentTestSupport.h"

namespace BrannicTools::Ascendo {
namespace {

using Game::test::ContentCopy;

// Returns the error lines of one load and hands the catalog to out when asked. After a fault, out
// receives null.
std::vector<std::string> LoadErrors(const ContentCopy& copy,
                                    std::unique_ptr<IncrementalStatCatalog>* out = nullptr) {
    const engine::Resources resources(copy.root());
    Game::ContentErrors errors(Game::GameDataLoader::RootLabel(resources));
    auto catalog = IncrementalStatCatalog::Load(resources, errors);
    // One fault refuses the whole catalog: it is null exactly when there are error lines. This
    // must come before the move below, which empties the pointer.
    EXPECT_EQ(catalog == nullptr, !errors.Empty());
    if (out) *out = std::move(catalog);
    return errors.Lines();
}

TEST(IncrementalStatCatalog, ShippedStatsCoverTheThreeTypesAndLinkByName) {
    ContentCopy copy;
    std::unique_ptr<IncrementalStatCatalog> catalog;
    EXPECT_TRUE(LoadErrors(copy, &catalog).empty());
    ASSERT_TRUE(catalog);
    const IncrementalStat* income = catalog->Find("Income");
    const IncrementalStat* bonus = catalog->Find("ShardBonus");
    const IncrementalStat* power = catalog->Find("ThrowPower");
    ASSERT_TRUE(income && bonus && power);
    EXPECT_EQ(power->valueProgressionType, ProgressionType::Ease);
    EXPECT_EQ(power->costProgressionType, ProgressionType::Curve);
    EXPECT_EQ(bonus->costProgressionType, ProgressionType::Ease);
    ASSERT_EQ(bonus->statsUsedInFormulas.size(), 1u);
    // The link is the catalog's own Income object, not a copy, so the bonus follows that stat's
    // level.
    EXPECT_EQ(bonus->statsUsedInFormulas[0], income);
    // Income is at level 1 (no store in this test): 10, so the bonus at level 5 is 10 * 5 / 10.
    EXPECT_FLOAT_EQ(bonus->GetValueAtLevel(5), 5.f);
    // Nothing here has asked power for a value, so loading itself filled the table.
    EXPECT_EQ(power->valueByLevel.size(), 20u);
}

// Each fault is one line naming the file and the key, and the validator reports them like the rest.
TEST(IncrementalStatCatalog, AuthoringFaultsAreOneLineEach) {
    ContentCopy copy;
    copy.Replace("data/stats/Income.json", "\"maxLevel\": 50", "\"maxLevel\": 1");
    copy.Replace("data/stats/Income.json", "25 * 1.15 ^ (Level - 1)", "25 * (Level");
    copy.Replace("data/stats/ThrowPower.json", "\"OutBack\"", "\"OutWobble\"");
    copy.Replace("data/stats/ShardBonus.json", "\"costProgressionType\": \"Ease\"",
                 "\"costProgressionType\": \"Table\"");
    copy.Write("data/stats/Lonely.json", R"({"statsUsedInFormulas": ["Nobody"]})");
    const std::vector<std::string> errors = LoadErrors(copy);
    // Loading goes on after a fault, so Income gives two lines. Lonely comes last although its
    // name sorts before ShardBonus, because links are looked up only once the files are read.
    ASSERT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "assets/data/stats/Income.json: maxLevel: 1 is below 2");
    // rfind from position 0 tests for a prefix, which leaves the parser's own explanation free to
    // change.
    EXPECT_EQ(
        errors[1].rfind("assets/data/stats/Income.json: costFormula: \"25 * (Level\" does not parse", 0), 0u)
        << errors[1];
    EXPECT_EQ(errors[2],
              "assets/data/stats/ShardBonus.json: costProgressionType: unknown progression type \"Table\" "
              "(Formula, Ease or Curve)");
    EXPECT_EQ(errors[3], "assets/data/stats/ThrowPower.json: valueEase: unknown ease \"OutWobble\"");
    EXPECT_EQ(errors[4],
              "assets/data/stats/Lonely.json: statsUsedInFormulas: no stat \"Nobody\" in data/stats");

    const engine::Resources resources(copy.root());
    const auto result = Game::ContentValidator::Validate(resources, Game::test::StubSounds());
    // Equal lists also mean that the validator finds nothing else wrong in the copied content.
    EXPECT_EQ(result.errors, errors);
}

TEST(IncrementalStatCatalog, ACycleOfStatsIsRefusedNamingItsStats) {
    ContentCopy copy;
    // Only two files are rewritten: the shipped ShardBonus already uses Income and closes the
    // loop. The cycle is reported once, not once for each of its three stats.
    copy.Write("data/stats/Income.json",
               R"({"statsUsedInFormulas": ["ThrowPower"], "valueFormula": "ThrowPower * 2"})");
    copy.Write("data/stats/ThrowPower.json", R"({"statsUsedInFormulas": ["ShardBonus"]})");
    const std::vector<std::string> errors = LoadErrors(copy);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0],
              "assets/data/stats/Income.json: statsUsedInFormulas: the stats use each other in a cycle: "
              "Income -> ThrowPower -> ShardBonus -> Income");

    copy.Write("data/stats/Self.json", R"({"statsUsedInFormulas": ["Self"]})");
    // An empty object is a valid stat without links. It breaks the first loop, since Income still
    // uses ThrowPower, and leaves Self as the only cycle.
    copy.Write("data/stats/ThrowPower.json", "{}");
    const std::vector<std::string> self = LoadErrors(copy);
    ASSERT_EQ(self.size(), 1u) << ::testing::PrintToString(self);
    EXPECT_EQ(self[0],
              "assets/data/stats/Self.json: statsUsedInFormulas: the stats use each other in a cycle: "
              "Self -> Self");
}

}  // namespace
}  // namespace BrannicTools::Ascendo

/*
 * Runs the squad repair on saves with chosen records and team lists. Owned families keep their
 * places, even when one is named more than once; other places go to owned families the squad
 * lacks, and the team ends with three. The return value tells whether anything changed. An
 * inventory of fewer than three families first gets the starting ones back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progression/SquadRepair.h"
#include "save/PlayerSave.h"

namespace Game {
namespace {

using BrannicTools::Core::Save::InventoryFamily;
using BrannicTools::Core::Save::PlayerSave;
using F = BrannicTools::Core::Save::BlobFamily;

// Builds plain records with no XP, at level 1 and not new, in the order given.
std::vector<InventoryFamily> Owned(std::vector<F> families) {
    std::vector<InventoryFamily> records;
    for (F family : families) records.push_back({family, 0, 1, false});
    return records;
}

TEST(SquadRepairTest, TheSquadIsMendedToThreeOwnedFamiliesEachOnce) {
    struct Case {
        const char* what;
        std::vector<F> owned;
        std::vector<F> team;
        std::vector<F> expected;
        bool changed;
    };
    // Places are filled in enumeration order, not in the order of the records. For Rock, Fire,
    // Bomb, the first place goes to Water because Fire is already in the squad, and the last to
    // Ice although Plant stands before it among the owned records.
    const Case cases[] = {
        {"a sound squad stays",
         {F::Fire, F::Water, F::Plant, F::Ice},
         {F::Ice, F::Fire, F::Plant},
         {F::Ice, F::Fire, F::Plant},
         false},
        {"a family not owned gives its place to the first owned one missing",
         {F::Fire, F::Water, F::Plant, F::Ice},
         {F::Fire, F::Rock, F::Plant},
         {F::Fire, F::Water, F::Plant},
         true},
        {"an owned family in two places keeps both",
         {F::Fire, F::Water, F::Plant},
         {F::Fire, F::Fire, F::Fire},
         {F::Fire, F::Fire, F::Fire},
         false},
        {"a filled place never repeats a family of the squad",
         {F::Fire, F::Water, F::Plant, F::Ice},
         {F::Rock, F::Fire, F::Bomb},
         {F::Water, F::Fire, F::Ice},
         true},
        {"too few places are filled in enumeration order",
         {F::Fire, F::Water, F::Ice, F::Plant},
         {F::Plant},
         {F::Plant, F::Fire, F::Water},
         true},
        {"an empty squad", {F::Water, F::Ice, F::Plant, F::Rock}, {}, {F::Water, F::Ice, F::Plant}, true},
        {"extra places are dropped",
         {F::Fire, F::Water, F::Plant, F::Ice},
         {F::Fire, F::Water, F::Plant, F::Ice},
         {F::Fire, F::Water, F::Plant},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSave save;
        // Both lists are replaced, so nothing of a new save's starting contents reaches the case.
        save.InventoryFamilies = Owned(c.owned);
        save.TeamIds = c.team;
        EXPECT_EQ(SquadRepair::Repair(save), c.changed);
        EXPECT_EQ(save.TeamIds, c.expected);
        EXPECT_EQ(save.InventoryFamilies.size(), c.owned.size()) << "nothing is granted to a sound inventory";
    }
}

TEST(SquadRepairTest, AnInventoryOfFewerThanThreeFamiliesGetsTheStartingOnesBack) {
    PlayerSave save;
    // Ice alone is too few, so Fire, Water and Plant are added, making four records. In the team
    // Ice stays, Fire takes the place of Rock and Water fills the third.
    save.InventoryFamilies = {{F::Ice, 12, 2, true}};
    save.TeamIds = {F::Ice, F::Rock};
    EXPECT_TRUE(SquadRepair::Repair(save));
    EXPECT_EQ(save.TeamIds, (std::vector<F>{F::Ice, F::Fire, F::Water}));
    ASSERT_EQ(save.InventoryFamilies.size(), 4u);
    EXPECT_EQ(save.InventoryFamilies[0], (InventoryFamily{F::Ice, 12, 2, true})) << "owned records are kept";
    for (F family : {F::Fire, F::Water, F::Plant}) EXPECT_TRUE(save.ContainsFamily(family));
    EXPECT_FALSE(SquadRepair::Repair(save)) << "a mended squad stays as it is";
}

}  // namespace
}  // namespace Game

/*
 * Checks a PlayerSave purely in memory, with no storage set up: the values a new record starts
 * with, and how AddXp changes its list of families.
 */
#include <gtest/gtest.h>

#include "save/PlayerSave.h"

namespace BrannicTools::Core::Save {
namespace {

// AddXp accepts this test-local type, so it is not tied to one capsule class.
struct Capsule {
    BlobFamily bomb1, bomb2, bomb3;
};

TEST(PlayerSaveTest, DefaultsAreTheFirstStartOfTheGame) {
    const PlayerSave save;
    EXPECT_EQ(save.LevelToLoad, 0);
    const std::vector<InventoryFamily> families = {
        {BlobFamily::Fire, 0, 1, false}, {BlobFamily::Water, 0, 1, false}, {BlobFamily::Plant, 0, 1, false}};
    EXPECT_EQ(save.InventoryFamilies, families);
    EXPECT_EQ(save.TeamIds,
              (std::vector<BlobFamily>{BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant}));
    EXPECT_FALSE(save.CapsuleUpgradeFtueShowed);
    EXPECT_FALSE(save.SquadFtueShowed);
    EXPECT_EQ(save.CapsuleFillBoxAmount, 0.f);
    EXPECT_EQ(save.OpenedCapsules, 0);
    EXPECT_TRUE(save.SoundState);
    EXPECT_TRUE(save.HapticsState);
}

// A bomb is worth 5 XP. Fire is owned, so it goes from 0 to 5 and stays not new; the first Ice
// appends an entry at level 1 marked new, and the second raises it to 10, so three families become
// four.
TEST(PlayerSaveTest, AddXpGrowsOwnedFamiliesAndAddsNewOnesOnce) {
    PlayerSave save;
    save.AddXp(Capsule{BlobFamily::Fire, BlobFamily::Ice, BlobFamily::Ice});

    ASSERT_EQ(save.InventoryFamilies.size(), 4u);
    EXPECT_EQ(save.InventoryFamilies[0].Xp, 5);
    EXPECT_FALSE(save.InventoryFamilies[0].New);
    const InventoryFamily ice{BlobFamily::Ice, 10, 1, true};
    EXPECT_EQ(save.InventoryFamilies[3], ice) << "the second Ice finds the entry the first one made";
    EXPECT_TRUE(save.ContainsFamily(BlobFamily::Ice));
    EXPECT_FALSE(save.ContainsFamily(BlobFamily::Bomb));
}

}  // namespace
}  // namespace BrannicTools::Core::Save

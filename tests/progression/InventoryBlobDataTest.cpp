/*
 * Checks how the inventory assets and the records of a player save work together. A test changes
 * records or adds XP, opens a family's asset on the save, and reads level, cost and figures from
 * it. Upgrade raises the level in the asset, and Save writes it to the record and to the file. XP
 * is a running total that upgrades leave alone, so what counts towards the next level is the total
 * less the thresholds already passed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Resources.h"
#include "game/data/ContentTestSupport.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "progression/InventoryRecords.h"
#include "save/SaveFixture.h"

namespace Game {
namespace {

using BrannicTools::Core::Save::InventoryFamily;
using SaveFamily = BrannicTools::Core::Save::BlobFamily;

// The shipped inventory assets over a player save in a private data directory.
class InventoryBlobDataTest : public BrannicTools::Core::Save::test::SaveFixture {
  protected:
    void SetUp() override {
        const engine::Resources resources(test::ShippedAssets());
        ContentErrors errors("assets");
        // The catalog loads without a game database here, as these tests need only the inventory
        // figures.
        _catalog = InventoryCatalog::Load(resources, nullptr, errors);
        ASSERT_NE(_catalog, nullptr) << (errors.Empty() ? "" : errors.Lines().front());
    }

    // The family's asset showing what the save holds now.
    InventoryBlobData& Open(BlobFamily family) {
        // Family returns a pointer that is used unchecked, so the family must be in the catalog,
        // as all eight are in the shipped one. Change a record before calling Open, since OpenSave
        // is what brings it into the asset.
        InventoryBlobData& data = *_catalog->Family(family);
        data.OpenSave();
        return data;
    }
    // The starting records are Fire at 0, Water at 1 and Plant at 2, and a new family is appended
    // at 3. An index past the end throws.
    InventoryFamily& Record(std::size_t index) { return _player->InventoryFamilies.at(index); }
    // What the file on disk says, read back into a fresh record.
    BrannicTools::Core::Save::PlayerSave Reloaded() {
        BrannicTools::Core::Save::PlayerSave copy;
        // The fresh save needs the player's configuration before Load, so that both mean the same
        // file.
        copy.saveConfig = _player->saveConfig;
        EXPECT_TRUE(copy.Load());
        return copy;
    }

    std::unique_ptr<InventoryCatalog> _catalog;
};

TEST_F(InventoryBlobDataTest, StartingInventoryIsThreeFamiliesAtLevelOneWithNothingEarned) {
    for (const BlobFamily family : {BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant}) {
        const InventoryBlobData& data = Open(family);
        EXPECT_EQ(data.UpgradeLevel(), 1);
        EXPECT_EQ(data.GetUpgradableXp(), 0) << "shown as 0/7";
        EXPECT_EQ(data.GetUpgradeCost(), 7);
        EXPECT_FALSE(data.CanUpgrade());
    }
    EXPECT_EQ(_player->TeamIds,
              (std::vector<SaveFamily>{SaveFamily::Fire, SaveFamily::Water, SaveFamily::Plant}));
}

TEST_F(InventoryBlobDataTest, UpgradeThresholdIsInclusive) {
    // Level 1 costs 7 XP: 6 is one short and 7 is enough. The asset and the record scan must agree
    // on both sides of the limit.
    Record(0).Xp = 6;
    EXPECT_FALSE(Open(BlobFamily::Fire).CanUpgrade());
    EXPECT_FALSE(InventoryRecords::IsUpgradable(Record(0)));
    Record(0).Xp = 7;
    EXPECT_TRUE(Open(BlobFamily::Fire).CanUpgrade());
    EXPECT_TRUE(InventoryRecords::IsUpgradable(Record(0)));
}

TEST_F(InventoryBlobDataTest, HoardedXpPaysForSeveralUpgradesInARow) {
    Record(1).Xp = 20;
    InventoryBlobData& water = Open(BlobFamily::Water);
    struct Step {
        int level, upgradable, cost;
        bool canUpgrade;
    };
    // 20 of 7 (bars clamp at full), then 13 of 9 (threshold 16 reached), then 4 of 11 (27 needed).
    for (const Step step : {Step{1, 20, 7, true}, Step{2, 13, 9, true}, Step{3, 4, 11, false}}) {
        // The upgradable part is the total less the thresholds passed: 20 at level 1, 20 - 7 = 13
        // at level 2 and 20 - 16 = 4 at level 3.
        SCOPED_TRACE(step.level);
        ASSERT_EQ(water.UpgradeLevel(), step.level);
        EXPECT_EQ(water.GetUpgradableXp(), step.upgradable);
        EXPECT_EQ(water.GetUpgradeCost(), step.cost);
        ASSERT_EQ(water.CanUpgrade(), step.canUpgrade);
        // The last step cannot pay for its upgrade, so the loop ends with level 3 as the last one
        // saved.
        if (!step.canUpgrade) break;
        water.Upgrade();
        water.Save();
    }
    EXPECT_EQ(water.Xp(), 20) << "upgrades never spend XP";
    EXPECT_EQ(Reloaded().InventoryFamilies.at(1), (InventoryFamily{SaveFamily::Water, 20, 3, false}));
}

TEST_F(InventoryBlobDataTest, FiguresFollowTheLevel) {
    // At level 2 the bonuses are 31 range and 11 power on the bases of 150 and 45, giving 181 and
    // 56. The next figures are those of level 3.
    Record(2).UpgradeLevel = 2;
    const InventoryBlobData& plant = Open(BlobFamily::Plant);
    EXPECT_EQ(plant.CurrentRange(), 181);
    EXPECT_EQ(plant.NextRange(), 198);
    EXPECT_EQ(plant.CurrentPower(), 56);
    EXPECT_EQ(plant.NextPower(), 63);
}

TEST_F(InventoryBlobDataTest, CapsuleNamingOneNewFamilyThriceMakesOneRecordWorthFifteen) {
    // Each slot is worth 5 XP. The first Ice creates the record, marked as new, and the other two
    // add to it, making 15 in all.
    _player->AddXp({SaveFamily::Ice, SaveFamily::Ice, SaveFamily::Ice});
    ASSERT_EQ(_player->InventoryFamilies.size(), 4u);
    EXPECT_EQ(Record(3), (InventoryFamily{SaveFamily::Ice, 15, 1, true}));
    EXPECT_TRUE(InventoryRecords::AnyNew(*_player));
    const InventoryBlobData& ice = Open(BlobFamily::Ice);
    EXPECT_EQ(ice.GetUpgradableXp(), 15);
    EXPECT_TRUE(ice.CanUpgrade());
}

TEST_F(InventoryBlobDataTest, CapsuleWithAnOwnedPairAndANewFamily) {
    // The two Fire slots add 5 XP each to the owned record although Rock stands between them,
    // while Rock gets a record of its own at the end.
    _player->AddXp({SaveFamily::Fire, SaveFamily::Rock, SaveFamily::Fire});
    EXPECT_EQ(Record(0).Xp, 10);
    ASSERT_EQ(_player->InventoryFamilies.size(), 4u);
    EXPECT_EQ(Record(3), (InventoryFamily{SaveFamily::Rock, 5, 1, true}));
}

TEST_F(InventoryBlobDataTest, SaveOfAnUnownedFamilyAppendsARecordThatIsNotNew) {
    InventoryBlobData& bomb = Open(BlobFamily::Bomb);
    EXPECT_EQ(bomb.UpgradeLevel(), 1) << "without a record the asset keeps its values";
    bomb.Upgrade();
    // Save finds no Bomb record and appends one with the asset's values: no XP and level 2 after
    // the upgrade. Unlike a record made by AddXp, it is not marked as new.
    bomb.Save();
    const InventoryFamily expected{SaveFamily::Bomb, 0, 2, false};
    ASSERT_EQ(_player->InventoryFamilies.size(), 4u);
    EXPECT_EQ(Record(3), expected);
    const auto reloaded = Reloaded();
    ASSERT_EQ(reloaded.InventoryFamilies.size(), 4u);
    EXPECT_EQ(reloaded.InventoryFamilies[3], expected) << "Save writes the file at once";
}

TEST_F(InventoryBlobDataTest, OpenSaveTakesTheFirstRecordOfTheFamily) {
    // The second Fire record has other values, so the asset shows which of the two was read.
    _player->InventoryFamilies.push_back({SaveFamily::Fire, 99, 9, false});
    const InventoryBlobData& fire = Open(BlobFamily::Fire);
    EXPECT_EQ(fire.Xp(), 0);
    EXPECT_EQ(fire.UpgradeLevel(), 1);
}

TEST_F(InventoryBlobDataTest, ScanFindsNewAndUpgradableRecords) {
    EXPECT_FALSE(InventoryRecords::AnyNew(*_player));
    EXPECT_FALSE(InventoryRecords::AnyUpgradable(*_player));
    // With 16 XP a record at level 2 has just reached the threshold for level 3. At level 3 the
    // same total falls short of the 27 needed next.
    Record(2).Xp = 16;
    Record(2).UpgradeLevel = 2;
    EXPECT_TRUE(InventoryRecords::AnyUpgradable(*_player));
    Record(2).UpgradeLevel = 3;
    EXPECT_FALSE(InventoryRecords::AnyUpgradable(*_player));
}

}  // namespace
}  // namespace Game

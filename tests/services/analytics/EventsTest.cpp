/*
 * Checks the progression and user data events by driving the static Events calls and comparing the
 * journal lines they leave. Level settings come first, then time, bomb use and progress are fed
 * in, and each step reports what was gathered since the step before. The saved LevelToLoad counts
 * from zero while the reported level counts from one, and the step index combines that level with
 * the step type. The name and index helpers are tested at the end without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/SaveLimits.h"
#include "services/analytics/AnalyticsTestSupport.h"
#include "services/analytics/Events.h"

namespace BrannicFramework::test {
namespace {

using BlobFamily = Game::Utils::Events::BlobFamily;
using Game::Utils::Events;
using Step = Events::StepTypes;

class EventsTest : public AnalyticsFixture {};

// The order matters: this list is both the search input and the expected result, so a missing or
// misplaced key fails the comparison. Extra keys in a line go unnoticed.
const std::vector<std::string> kStepKeys = {
    "step_type",       "step_level_index",    "step_index",        "step_time_to_finish",
    "step_items_used", "step_level_settings", "step_level_design", "step_equipped_items"};

TEST_F(EventsTest, StepsAreSentOnceEachInOrderWithTheTimeAndBlobsSpentSinceThePreviousStep) {
    const BlobFamily squad[] = {BlobFamily::Fire, BlobFamily::Bomb};
    // The 20 is the base for the items figure: 5 bombs used out of 20 are reported as 25, a
    // percentage.
    Events::SetLevelSettings("Wobble", "Crab", squad, 20);
    Events::EventStep(0.1f);
    EXPECT_TRUE(Sent("progression_step").empty()) << "between two steps";
    Events::EventStep(0.f);
    // Time and bombs are added after gameplay_0 has gone out, so they must all land on
    // gameplay_20. The fraction is cut off, 3.75 becoming 3.
    Events::UpdateTime(3.75f);
    Events::UpdateUsedBombs(5);
    // Progress leaps from 0 to 0.65, past several steps. The repeated value and the drop to 0.5
    // check that no step is sent twice: the whole sequence must leave exactly four lines.
    Events::EventStep(0.65f);
    Events::EventStep(0.65f);
    Events::EventStep(0.5f);

    const auto steps = Sent("progression_step");
    ASSERT_EQ(steps.size(), 4u);
    struct Expected {
        const char* type;
        int index, time, items;
    };
    // Both counters restart once a step has reported them, which is why gameplay_40 and
    // gameplay_60 show 0.
    const Expected expected[] = {{"gameplay_0", 1, 0, 0},
                                 {"gameplay_20", 2, 3, 25},
                                 {"gameplay_40", 3, 0, 0},
                                 {"gameplay_60", 4, 0, 0}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        EXPECT_EQ(Field<std::string>(steps[i], "step_type"), expected[i].type);
        EXPECT_EQ(Field<int>(steps[i], "step_level_index"), 1);
        EXPECT_EQ(Field<int>(steps[i], "step_index"), expected[i].index);
        EXPECT_EQ(Field<int>(steps[i], "step_time_to_finish"), expected[i].time);
        EXPECT_EQ(Field<int>(steps[i], "step_items_used"), expected[i].items);
        EXPECT_EQ(Field<std::string>(steps[i], "step_level_settings"), "Wobble");
        EXPECT_EQ(Field<std::string>(steps[i], "step_level_design"), "Crab");
        EXPECT_EQ(Field<std::string>(steps[i], "step_equipped_items"), "melties,cherries");
        EXPECT_EQ(KeysInOrder(steps[i], kStepKeys), kStepKeys);
    }
}

TEST_F(EventsTest, WinCapsuleAndMenuStepsCountTheRightLevelAndTheMenuRestartsTheTimer) {
    Events::SetLevelSettings("P", "E", {}, 10);
    Events::SendProgressionStepEvent(Step::winscreen);
    // From here the save points at the next level. The capsule step must still report level 1,
    // while the menu step already reports level 2.
    _player->LevelToLoad = 1;  // the win advanced the saved level
    Events::SendProgressionStepEvent(Step::capsule);
    // These 7 seconds must not show up anywhere: the menu step reports 0 and restarts the timer,
    // so gameplay_0 gets only the 2.5 that follow, cut to 2.
    Events::UpdateTime(7.f);
    Events::SendProgressionStepEvent(Step::menu);
    Events::UpdateTime(2.5f);
    Events::EventStep(0.f);

    const auto steps = Sent("progression_step");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(Field<int>(steps[0], "step_index"), 7);
    EXPECT_EQ(Field<int>(steps[1], "step_level_index"), 1) << "the capsule belongs to the level just won";
    EXPECT_EQ(Field<int>(steps[1], "step_index"), 8);
    EXPECT_EQ(Field<int>(steps[2], "step_time_to_finish"), 0);
    EXPECT_EQ(Field<int>(steps[2], "step_level_index"), 2);
    // The index is the step type plus STEP_TYPE_COUNT for each level before the reported one. The
    // menu type is 0, so at level 2 it gives 0 + 9 = 9, right after the capsule's 8 at level 1.
    EXPECT_EQ(Field<int>(steps[2], "step_index"), 9);
    EXPECT_EQ(Field<int>(steps[3], "step_time_to_finish"), 2) << "counted from the menu step";
    // The empty squad passed to SetLevelSettings is written as the text NULL, not as an empty
    // string.
    EXPECT_EQ(Field<std::string>(steps[3], "step_equipped_items"), "NULL");
}

TEST_F(EventsTest, TheLastLevelASaveCanHoldNumbersItsStepsWithoutOverflow) {
    using BrannicTools::Core::Save::SaveLimits;
    // The highest stored value gives the largest level and step index that can be reported,
    // MAX_LEVEL + 1 and 7 + STEP_TYPE_COUNT * MAX_LEVEL; both must fit in an int.
    _player->LevelToLoad = SaveLimits::MAX_LEVEL;
    Events::SetLevelSettings("P", "E", {}, 10);
    Events::SendProgressionStepEvent(Step::winscreen);
    const auto steps = Sent("progression_step");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(Field<int>(steps[0], "step_level_index"), SaveLimits::MAX_LEVEL + 1);
    EXPECT_EQ(Field<int>(steps[0], "step_index"), 7 + Events::STEP_TYPE_COUNT * SaveLimits::MAX_LEVEL);
    // Incrementing stops at the limit given as the second argument instead of going past it.
    EXPECT_EQ(SaveLimits::Incremented(SaveLimits::MAX_LEVEL, SaveLimits::MAX_LEVEL), SaveLimits::MAX_LEVEL)
        << "a win at the last level keeps a save the next start can read";
}

TEST_F(EventsTest, UserDataReportsScreenTimesRoundedToEvenAndTheLastUpgradeOfEachFamily) {
    using BrannicTools::Core::Save::InventoryFamily;
    using SaveFamily = BrannicTools::Core::Save::BlobFamily;
    _player->LevelToLoad = 4;
    // Fire is listed twice, with upgrades 2 and 4; the later entry wins, so bomb_melties_level is
    // 4. Families not in the list report 0.
    _player->InventoryFamilies = {InventoryFamily{SaveFamily::Fire, 0, 2, false},
                                  InventoryFamily{SaveFamily::Rock, 0, 3, false},
                                  InventoryFamily{SaveFamily::Fire, 0, 4, false}};
    Events::InitUserData();
    Events::SetMenuTimeCounter(Events::MenuType::Home);
    // Time goes to whichever menu is current. The halves are chosen to show the rounding: 2.5 goes
    // down to 2 and 3.5 up to 4, both to the even neighbour.
    Events::UpdateTime(2.5f);
    Events::SetMenuTimeCounter(Events::MenuType::Inventory);
    Events::UpdateTime(3.5f);
    Events::AddBombDetailsOpened(BlobFamily::Ice);
    Events::AddBombDetailsOpened(BlobFamily::Ice);
    Events::SendUserDataEvent();
    // Sending leaves no current menu, so these 10 seconds are added to neither screen. The stored
    // inventory time stays at the unrounded 3.5, as rounding applies only to the sent value.
    Events::UpdateTime(10.f);
    EXPECT_EQ(Events::CurrentMenu(), Events::MenuType::None);
    EXPECT_EQ(Events::TimeInventory(), 3.5f) << "no screen time counts during play";

    const auto users = Sent("user_data");
    ASSERT_EQ(users.size(), 1u);
    const std::string& line = users[0];
    EXPECT_EQ(Field<int>(line, "step_level_index"), 5);
    EXPECT_EQ(Field<float>(line, "time_home"), 2.f);
    EXPECT_EQ(Field<float>(line, "time_inventory"), 4.f);
    EXPECT_EQ(Field<int>(line, "bomb_melties_level"), 4);
    EXPECT_EQ(Field<int>(line, "bomb_rockies_level"), 3);
    EXPECT_EQ(Field<int>(line, "bomb_cherries_level"), 0) << "not owned";
    // Opening the same details twice lists the family twice; repeats are kept.
    EXPECT_EQ(Field<std::string>(line, "bomb_details_opened"), "frosties,frosties");
    const std::vector<std::string> keys = {"step_level_index",     "time_home",
                                           "time_inventory",       "bomb_melties_level",
                                           "bomb_splashies_level", "bomb_greenpeas_level",
                                           "bomb_sparkies_level",  "bomb_frosties_level",
                                           "bomb_rockies_level",   "bomb_shadies_level",
                                           "bomb_cherries_level",  "bomb_details_opened"};
    EXPECT_EQ(KeysInOrder(line, keys), keys);

    // Reset by the next home screen.
    Events::InitUserData();
    // The first user_data line is still in the journal, so the check takes the last one.
    Events::SendUserDataEvent();
    EXPECT_EQ(Field<std::string>(Sent("user_data").back(), "bomb_details_opened"), "NULL");
}

TEST(EventsNamesTest, FamiliesJoinByCommasAndNoneIsNull) {
    const BlobFamily fireIceRock[] = {BlobFamily::Fire, BlobFamily::Ice, BlobFamily::Rock};
    const BlobFamily fireBomb[] = {BlobFamily::Fire, BlobFamily::Bomb};
    EXPECT_EQ(Events::GetBlobFamiliesString({}), "NULL");
    EXPECT_EQ(Events::GetBlobFamiliesString(fireBomb), "melties,cherries");
    EXPECT_EQ(Events::GetBlobFamiliesString(fireIceRock), "melties,frosties,rockies");
    // The level passed here counts from one: gameplay_20 is type 2, and two earlier levels of 9
    // steps give 2 + 2 * 9 = 20.
    EXPECT_EQ(Events::GetStepIndex(3, Step::gameplay_20), 20);
}

}  // namespace
}  // namespace BrannicFramework::test

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/io/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/BlobCard.h"
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/FamilySlot.h"
#include "screens/HomeTabButton.h"
#include "screens/MainMenu.h"
#include "screens/RegisteredMenu.h"
#include "screens/SquadFTUEMenu.h"
#include "screens/SquadMenu.h"
#include "screens/SquadScreenRun.h"
#include "screens/SquadSlot.h"

namespace Game::UI {
namespace {

using test::SquadScreenRun;
using SaveFamily = SquadScreenRun::SaveFamily;

// The squad tutorial's step table, driven by its calls as the screens make them.
TEST(SquadTutorialsTest, TheSquadTutorialFollowsItsStepTable) {
    engine::test::TempDir dir(engine::test::TempDir::memoryBase());
    SquadScreenRun::Setup setup;
    setup.families.push_back({SaveFamily::Ice, 5, 1, true});
    setup.squadFtueShowed = false;
    SquadScreenRun run(dir.path() / "data", setup);
    ASSERT_TRUE(run.ok());
    SquadFTUEMenu* tutorial = RegisteredMenu<SquadFTUEMenu>();
    ASSERT_NE(tutorial, nullptr) << "a new family opens the squad tutorial with the home screen";
    ASSERT_TRUE(tutorial->IsShownOrAlmost());
    run.Seconds(0.6f);

    struct Call {
        bool fromHome;
        int stepAfter;
        int panelShown;  // the one panel left showing once the fades are over
    };
    // 1 and 2 ignore the home tab; 3 goes to 4 either way; 4 goes back to 3 (panel 5) only from home.
    const Call calls[] = {{true, 1, 1},  {false, 2, 2}, {true, 2, 2},  {false, 3, 3}, {true, 4, 4},
                          {false, 4, 4}, {true, 3, 5},  {false, 4, 4}, {true, 3, 5},  {true, 4, 4}};
    EXPECT_EQ(tutorial->Step(), 1);
    for (const Call& call : calls) {
        tutorial->NextStep(call.fromHome);
        run.Seconds(0.6f);
        SCOPED_TRACE(std::to_string(call.stepAfter) + (call.fromHome ? " from home" : ""));
        EXPECT_EQ(tutorial->Step(), call.stepAfter);
        for (int panel = 1; panel <= SquadFTUEMenu::kPanels; ++panel)
            EXPECT_EQ(tutorial->_steps[static_cast<std::size_t>(panel - 1)]->object().activeSelf(),
                      panel == call.panelShown)
                << panel;
    }
}

// Both tutorials open together; the squad screen steps both, an upgrade ends the upgrade tutorial, and
// opening the squad screen at the squad tutorial's step 3 takes it to 4 without any change of squad.
TEST(SquadTutorialsTest, BothTutorialsTogetherAdvanceOnlyOnTheirOwnCalls) {
    engine::test::TempDir dir(engine::test::TempDir::memoryBase());
    SquadScreenRun::Setup setup;
    setup.families = {{SaveFamily::Fire, 7, 1, false},
                      {SaveFamily::Water, 0, 1, false},
                      {SaveFamily::Plant, 0, 1, false},
                      {SaveFamily::Ice, 5, 1, true}};
    setup.squadFtueShowed = false;
    setup.upgradeFtueShowed = false;
    SquadScreenRun run(dir.path() / "data", setup);
    ASSERT_TRUE(run.ok());
    SquadFTUEMenu* squadTutorial = RegisteredMenu<SquadFTUEMenu>();
    CapsuleUpgradeFTUEMenu* upgradeTutorial = RegisteredMenu<CapsuleUpgradeFTUEMenu>();
    ASSERT_TRUE(squadTutorial && squadTutorial->IsShownOrAlmost());
    ASSERT_TRUE(upgradeTutorial && upgradeTutorial->IsShownOrAlmost());
    EXPECT_EQ(upgradeTutorial->Step(), 1);

    SquadMenu* squad = run.OpenSquad();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squadTutorial->Step(), 2);
    EXPECT_EQ(upgradeTutorial->Step(), 2);

    // Picking a card and choosing its place step the squad tutorial only.
    run.Tap(squad->FamilySlotOf(BlobFamily::Ice)->_blobCard->object());
    run.Tap(squad->SquadSlotAt(1)->object());
    run.Seconds(0.5f);
    EXPECT_EQ(squadTutorial->Step(), 4);
    EXPECT_EQ(upgradeTutorial->Step(), 2);

    // The home tab: back to 3 (panel 5, press play). Opening the squad screen again: 4, squad unchanged.
    MainMenu* home = MainMenu::Instance();
    run.Tap(home->_homeTabButton->object());
    run.Seconds(0.6f);
    EXPECT_EQ(squadTutorial->Step(), 3);
    EXPECT_EQ(upgradeTutorial->Step(), 2);
    const auto team = run.Save()->TeamIds;
    run.OpenSquad();
    EXPECT_EQ(squadTutorial->Step(), 4);
    EXPECT_EQ(run.Save()->TeamIds, team);
    EXPECT_EQ(upgradeTutorial->Step(), 2) << "a second opening does not end it without an upgrade";
    EXPECT_TRUE(upgradeTutorial->IsShownOrAlmost());
    EXPECT_FALSE(run.Save()->CapsuleUpgradeFtueShowed);

    run.Tap(squad->FamilySlotOf(BlobFamily::Fire)->_upgradeButton->object());
    run.Seconds(0.6f);
    EXPECT_TRUE(upgradeTutorial->IsHiddenOrAlmost());
    EXPECT_TRUE(run.Save()->CapsuleUpgradeFtueShowed);
    EXPECT_EQ(squadTutorial->Step(), 4) << "an upgrade is no squad tutorial step";
    EXPECT_TRUE(squadTutorial->IsShownOrAlmost());
}

}  // namespace
}  // namespace Game::UI

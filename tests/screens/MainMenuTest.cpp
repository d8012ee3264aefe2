/*
 * Drives the home screen's two tabs with taps and stepped frames, and checks selection, the start
 * of play, the squad tab's badge and the tutorials shown at opening. The fixture builds a run,
 * keeps raw pointers into its menu and counts home tab clicks; a test then opens the menu itself
 * or through the helper that waits for the tabs to settle. Taps are ignored while a tab clip runs,
 * so the tests step past each clip before a tap that should count.
 */
#include <gtest/gtest.h>

#include "TestLifetime.h"
#include "engine/io/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/HomeScreenRun.h"
#include "screens/HomeTabButton.h"
#include "screens/MainMenu.h"
#include "screens/RegisteredMenu.h"
#include "screens/TabGroup.h"

namespace Game::UI {
namespace {

using BrannicTools::Core::Save::InventoryFamily;
using SaveFamily = BrannicTools::Core::Save::BlobFamily;

// The home screen opened on a fresh save, settled on its home tab (selected and opened into the play button).
class MainMenuTest : public ::testing::Test {
  protected:
    // The menu can be looked up at once because the run's constructor activates the menu manager
    // and steps a frame. A failed assertion here keeps the test body from running.
    void SetUp() override {
        run = std::make_unique<test::HomeScreenRun>(dir.path());
        menu = MainMenu::Instance();
        ASSERT_NE(menu, nullptr);
        home = menu->_homeTabButton.get();
        squad = menu->_squadTabButton.get();
        home->OnClick.add(::test::TestLifetime(), [this] { ++plays; });
    }
    void Open() {
        menu->Show();
        // The home tab is selected 0.1 s after the opening and its clip takes 0.3 s.
        run->seconds(0.6f);
        ASSERT_TRUE(home->IsSelected());
        ASSERT_FALSE(Group().InTransition);
    }
    TabGroup& Group() { return *home->_tabGroup; }

    // Declared before the run, so it is destroyed after the run whose storage uses it.
    engine::test::TempDir dir{engine::test::TempDir::memoryBase()};
    std::unique_ptr<test::HomeScreenRun> run;
    MainMenu* menu = nullptr;
    HomeTabButton* home = nullptr;
    TabButton* squad = nullptr;
    int plays = 0;
};

TEST_F(MainMenuTest, TapOnTheSelectedHomeTabPlaysOnceAndMarksTheSquadTutorialShown) {
    Open();
    ASSERT_FALSE(run->save->SquadFtueShowed);
    run->tap(home->object());
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(Group().StartPressed);
    // Never displayed, yet from the first play on the squad tutorial counts as seen, on disk too.
    EXPECT_TRUE(run->save->SquadFtueShowed);
    // A second save object with the same config reads the record back, so a flag set only in
    // memory would fail here.
    test::HomeScreenRun::PlayerSave reloaded;
    reloaded.saveConfig = run->save->saveConfig;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_TRUE(reloaded.SquadFtueShowed);

    run->tap(home->object());
    run->tap(squad->object());
    EXPECT_EQ(plays, 1) << "after play nothing reacts until the next opening";
    EXPECT_FALSE(squad->IsSelected());

    // The taps since play took about 0.1 s, so this checks the tabs at about 0.7 s and the next
    // wait ends at about 1.3 s, past the one-second handover.
    run->seconds(0.6f);
    EXPECT_FLOAT_EQ(menu->_tabs->anchoredPosition().y, MainMenu::kTabsHiddenY);
    run->seconds(0.6f);
    EXPECT_TRUE(menu->IsHiddenOrAlmost()) << "the HUD takes over a second after play";

    // The next opening resets the group: the home tab plays again.
    menu->Show();
    run->seconds(0.6f);
    run->tap(home->object());
    EXPECT_EQ(plays, 2);
}

TEST_F(MainMenuTest, TapsDuringATabAnimationAreIgnored) {
    menu->Show();
    // The home tab's select clip is running: neither tab reacts.
    run->seconds(0.15f);
    // Selection comes at 0.1 s and the clip ends at 0.4 s, so 0.15 s falls inside it; without this
    // check the ignored tap could pass for another reason.
    ASSERT_TRUE(Group().InTransition);
    run->tap(squad->object());
    EXPECT_FALSE(squad->IsSelected());

    run->seconds(0.5f);
    run->tap(squad->object());
    ASSERT_TRUE(squad->IsSelected());
    EXPECT_FALSE(home->IsSelected());
    ASSERT_TRUE(Group().InTransition);
    run->tap(home->object());
    EXPECT_FALSE(home->IsSelected()) << "tapped while the squad tab's clip runs";

    run->seconds(0.4f);
    run->tap(home->object());
    EXPECT_TRUE(home->IsSelected());
    EXPECT_FALSE(squad->IsSelected());
    EXPECT_EQ(plays, 0) << "a tap on the unselected home tab only selects it";
}

TEST_F(MainMenuTest, OpeningFlagsTheSquadTabAndOpensTheFirstTimeTutorials) {
    struct Case {
        const char* what;
        std::vector<InventoryFamily> families;
        bool squadTutorialSeen;
        bool badge;
        const char* text;  // nullptr: hidden
        bool squadTutorial, upgradeTutorial;
    };
    // Water with 7 Xp at level 1 brings the upgrade tutorial; new Ice with 5 Xp does not, as the
    // last case shows.
    const InventoryFamily fire{SaveFamily::Fire, 0, 1, false};
    const InventoryFamily newIce{SaveFamily::Ice, 5, 1, true};
    const InventoryFamily upgradableWater{SaveFamily::Water, 7, 1, false};
    const Case cases[] = {
        {"nothing to tell", {fire}, false, false, nullptr, false, false},
        {"new and upgradable", {fire, newIce, upgradableWater}, false, true, "New!", true, true},
        {"upgradable only", {fire, upgradableWater}, false, true, "", false, true},
        {"new, squad tutorial seen", {fire, newIce}, true, true, "New!", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old run must go first: its destructor resets process-wide audio and haptics
        // switches, and a plain assignment would build the new run before that. Only the menu and
        // squad pointers are fetched again, so the home pointer must not be used in this test.
        run.reset();
        run = std::make_unique<test::HomeScreenRun>(dir.path());
        // All cases share one directory and a run loads whatever was saved there, so both fields
        // are set every time.
        run->save->InventoryFamilies = c.families;
        run->save->SquadFtueShowed = c.squadTutorialSeen;
        menu = MainMenu::Instance();
        ASSERT_NE(menu, nullptr);
        squad = menu->_squadTabButton.get();
        menu->Show();
        run->frame();
        EXPECT_EQ(squad->_notificationBadge->activeSelf(), c.badge);
        engine::Text* text = squad->_notificationText.get();
        EXPECT_EQ(text->object().activeSelf(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(text->text(), c.text);
        }
        SquadFTUEMenu* squadTutorial = RegisteredMenu<SquadFTUEMenu>();
        EXPECT_EQ(squadTutorial && squadTutorial->IsShownOrAlmost(), c.squadTutorial);
        CapsuleUpgradeFTUEMenu* upgradeTutorial = RegisteredMenu<CapsuleUpgradeFTUEMenu>();
        EXPECT_EQ(upgradeTutorial && upgradeTutorial->IsShownOrAlmost(), c.upgradeTutorial);
    }
}

TEST_F(MainMenuTest, SelectingTheSquadTabHidesItsNotification) {
    // Added before opening, since the badge is decided when the menu opens.
    run->save->InventoryFamilies.push_back({SaveFamily::Ice, 5, 1, true});
    run->save->SquadFtueShowed = true;
    Open();
    ASSERT_TRUE(squad->_notificationBadge->activeSelf());
    run->tap(squad->object());
    EXPECT_TRUE(squad->IsSelected());
    EXPECT_FALSE(squad->_notificationBadge->activeSelf());
    EXPECT_FALSE(squad->_notificationText->object().activeSelf());
}

}  // namespace
}  // namespace Game::UI

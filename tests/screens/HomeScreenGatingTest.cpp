/*
 * Runs the ready-to-play step at five saved levels, each with its own engine and data directory,
 * and checks one second later which menus came up and how the settings banner is set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "framework/handlers/ReadyToPlayHandler.h"
#include "menus/widgets/MenuToggleButton.h"
#include "screens/HomeScreenRun.h"
#include "screens/MainMenu.h"
#include "screens/MenuSettings.h"
#include "screens/RegisteredMenu.h"

namespace Game::UI {
namespace {

// The ready-to-play step decides between the tutorial levels' play and the home screen.
TEST(HomeScreenGatingTest, HomeScreenOpensFromTheFourthLevelOnAndTheBannerTakesTheMatchingVersion) {
    for (const int level : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(level);
        engine::test::TempDir dir(engine::test::TempDir::memoryBase());
        test::HomeScreenRun run(dir.path());
        // The run's constructor has already loaded or reset the save, so the step finds the level
        // written here.
        run.save->LevelToLoad = level;
        auto ready = std::make_shared<BrannicFramework::ReadyToPlayHandler>();
        ready->Execute();
        run.seconds(1.f);

        // Levels count from zero: 2 is still a tutorial level, 3 is the fourth level.
        const bool home = level >= 3;
        MainMenu* menu = RegisteredMenu<MainMenu>();
        EXPECT_EQ(menu && menu->IsShownOrAlmost(), home);
        MenuSettings* settings = RegisteredMenu<MenuSettings>();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(settings->IsShownOrAlmost());
        EXPECT_FLOAT_EQ(settings->_positionTransform->anchoredPosition().y,
                        home ? MenuSettings::kMainMenuY : MenuSettings::kGameplayY);
        EXPECT_EQ(settings->_homeButton->object().activeSelf(), !home);
        // Interrupted while the run's engine and menus still exist; both go at the end of the
        // iteration.
        ready->OnSequenceInterrupted();
    }
}

}  // namespace
}  // namespace Game::UI

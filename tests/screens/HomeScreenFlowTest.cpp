#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/render/ImageFile.h"
#include "screens/HeadlessGame.h"
#include "screens/MainMenu.h"
#include "screens/MenuSettings.h"
#include "screens/RegisteredMenu.h"

namespace Game::UI {
namespace {

namespace fs = std::filesystem;

// The frame by which a headless run at the fourth level shows the home screen, settled on its home tab
// (splash, game scene, level, ready step, the screen's drop-in and the home tab's opening).
constexpr int kHomeSettledFrame = 150;
// The settings gear, in fractions of the window from its top-left corner.
constexpr const char* kGear = "0.9 0.14";

std::string Tap(int frame, const char* where) {
    return std::to_string(frame) + " down " + where + "\n" + std::to_string(frame + 2) + " up " + where +
           "\n";
}

// The home screen, and the settings banner opened over it, as pictures at a phone's two typical shapes. The
// PNGs are left in the working directory for review.
TEST(HomeScreenFlowTest, ScreenshotsOfTheHomeScreenAndTheOpenSettingsBanner) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
        const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        SCOPED_TRACE(suffix);
        engine::test::TempDir dir;
        test::HeadlessGame game(dir.path() / "data", size.x, size.y, 3);
        ASSERT_TRUE(game.ok());
        game.RunTo(kHomeSettledFrame);
        MainMenu* home = RegisteredMenu<MainMenu>();
        ASSERT_TRUE(home && home->IsShownOrAlmost());
        const fs::path homeShot = fs::absolute("home_" + suffix);
        ASSERT_TRUE(game.Screenshot(homeShot));

        game.RunTo(kHomeSettledFrame + 40, Tap(kHomeSettledFrame + 1, kGear));
        MenuSettings* settings = RegisteredMenu<MenuSettings>();
        ASSERT_TRUE(settings && settings->IsOpened());
        const fs::path bannerShot = fs::absolute("settings_" + suffix);
        ASSERT_TRUE(game.Screenshot(bannerShot));

        for (const fs::path& shot : {homeShot, bannerShot}) {
            const auto summary = engine::ImageFile::inspect(shot.string());
            ASSERT_TRUE(summary) << shot;
            EXPECT_EQ(summary->width, size.x);
            EXPECT_EQ(summary->height, size.y);
            EXPECT_GT(summary->distinctColours, 100) << shot;
        }
    }
}

}  // namespace
}  // namespace Game::UI

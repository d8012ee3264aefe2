// Pictures of a level's screens at 540 x 960, written beside the test executable for review: the HUD during
// play (from the real executable with scripted touches and --screenshot), and the victory and defeat screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/TextFile.h"
#include "engine/render/ImageFile.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "tests/app/LevelPlayScene.h"
#include "tests/engine/io/TempDir.h"

namespace Game::UI {
namespace {

using app::testing::LevelPlayScene;

// A drawn picture of the expected size, not a flat colour.
void ExpectPicture(const std::string& path) {
    const auto summary = engine::ImageFile::inspect(path);
    ASSERT_TRUE(summary) << path;
    EXPECT_EQ(summary->width, LevelPlayScene::kWidth);
    EXPECT_EQ(summary->height, LevelPlayScene::kHeight);
    EXPECT_GT(summary->distinctColours, 200) << path;
}

TEST(LevelScreensScreenshotTest, HudDuringPlayFromTheExecutable) {
    engine::test::TempDir dir;
    // The guided first throw inside its window, then two more throws, each as soon as its blob is there, all
    // before the tutorial's merge pages come up 2 s after the guided throw (frame 174).
    const std::string script =
        "110 down 0.55 0.875\n112 move 0.55 0.875\n114 up 0.55 0.875\n"
        "132 down 0.30 0.875\n134 up 0.30 0.875\n150 down 0.72 0.875\n152 up 0.72 0.875\n";
    ASSERT_TRUE(engine::TextFile::write(dir.path() / "throws.input", script));
    const std::string shot = "level_hud.png";
    std::filesystem::remove(shot);
    const std::string command =
        std::string(BLOBSIEGE_EXE) + " --headless --fixed-dt 0.0333333 --frames 168 --data-dir " +
        (dir.path() / "data").string() + " --input " + (dir.path() / "throws.input").string() +
        " --screenshot " + shot + " --report " + (dir.path() / "report.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ExpectPicture(shot);
    const auto report = engine::TextFile::read(dir.path() / "report.json");
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("\"state\":\"playing\""), std::string::npos) << *report;
    EXPECT_NE(report->find("\"blobs_left\":9"), std::string::npos) << *report;
}

TEST(LevelScreensScreenshotTest, VictoryAndDefeatScreens) {
    {
        LevelPlayScene scene(0, true);
        ASSERT_TRUE(scene.LoadLevel(0));
        scene.Seconds(1.f);
        EnemyController* enemy = scene.Enemy();
        for (int i = 0; i < 8 && enemy->LastProgress() > 0.f; ++i)
            enemy->Hit(BlobFamily::Fire, 3,
                       enemy->GravityCenter() + glm::vec2(0.7f * static_cast<float>(i % 3) - 0.7f, -0.5f));
        // Explosion, screen, gauge step, buttons.
        scene.Seconds(6.f);
        ASSERT_TRUE(MenuVictory::Instance()->IsShownOrAlmost());
        ASSERT_TRUE(scene.Screenshot("level_victory.png"));
        ExpectPicture("level_victory.png");
    }
    {
        LevelPlayScene scene(0, true);
        ASSERT_TRUE(scene.LoadLevel(0));
        scene.Seconds(1.f);
        // Some carving first, for the tally to show what the level had earned.
        scene.Enemy()->Hit(BlobFamily::Water, 1, scene.Enemy()->GravityCenter() + glm::vec2(0.f, -1.8f));
        scene.Seconds(1.5f);
        for (int i = 0; i < 12; ++i) scene.Thrower()->OnBlobThrown.invoke();
        // The rest-wait and the screen popping up, as the tally starts draining.
        scene.Seconds(3.4f);
        ASSERT_TRUE(MenuDefeat::Instance()->IsShownOrAlmost());
        ASSERT_TRUE(scene.Screenshot("level_defeat.png"));
        ExpectPicture("level_defeat.png");
    }
}

}  // namespace
}  // namespace Game::UI

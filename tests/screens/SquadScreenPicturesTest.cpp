#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/io/TempDir.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "screens/BlobCard.h"
#include "screens/FamilyInfoMenu.h"
#include "screens/FamilyPreview.h"
#include "screens/FamilySlot.h"
#include "screens/HomeTabButton.h"
#include "screens/RegisteredMenu.h"
#include "screens/SquadScreenRun.h"
#include "screens/SquadSlot.h"

namespace Game::UI {
namespace {

namespace fs = std::filesystem;
using test::SquadScreenRun;
using SaveFamily = SquadScreenRun::SaveFamily;

// A player who found Ice in a capsule and can upgrade Fire, with both tutorials still to see.
SquadScreenRun::Setup NewIceAndFireUpgradable() {
    SquadScreenRun::Setup setup;
    setup.families = {{SaveFamily::Fire, 7, 1, false},
                      {SaveFamily::Water, 0, 1, false},
                      {SaveFamily::Plant, 0, 1, false},
                      {SaveFamily::Ice, 5, 1, true}};
    setup.squadFtueShowed = false;
    setup.upgradeFtueShowed = false;
    return setup;
}

// The squad screens and every tutorial panel as the player meets them, at a phone's two typical shapes: the
// home screen with both tutorials' first panels, the squad screen (owned and locked cards) with their second
// panels, picking mode with the third, the chosen place with the fourth, home again with the fifth, and the
// info screen with its live preview mid-merge (a family out of the squad) and of an equipped family. The PNGs
// are left in the working directory for review.
TEST(SquadScreenPicturesTest, TheSquadScreensAndTutorialPanelsAtTwoScreenShapes) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
        const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        SCOPED_TRACE(suffix);
        engine::test::TempDir dir(engine::test::TempDir::memoryBase());
        SquadScreenRun run(dir.path() / "data", NewIceAndFireUpgradable(), size.x, size.y);
        ASSERT_TRUE(run.ok());
        std::vector<fs::path> shots;
        auto shoot = [&](const std::string& name) {
            shots.push_back(fs::absolute("squad_" + name + "_" + suffix));
            ASSERT_TRUE(run.game->Screenshot(shots.back()));
        };
        run.Seconds(0.6f);
        shoot("home_tutorials");

        SquadMenu* squad = run.OpenSquad();
        ASSERT_NE(squad, nullptr);
        shoot("screen");
        run.Tap(squad->FamilySlotOf(BlobFamily::Ice)->_blobCard->object());
        run.Seconds(0.6f);
        shoot("picking");
        run.Tap(squad->SquadSlotAt(1)->object());
        run.Seconds(0.8f);
        shoot("placed");

        run.Tap(squad->FamilySlotOf(BlobFamily::Water)->_infoButton->object());
        run.Seconds(1.45f);  // the preview's blobs have just merged
        FamilyInfoMenu* info = RegisteredMenu<FamilyInfoMenu>();
        ASSERT_NE(info, nullptr);
        shoot("info_preview");
        FamilyPreview* preview = info->_preview.get();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->IsPlaying());
        EXPECT_EQ(preview->Family(), BlobFamily::Water);
        ASSERT_NE(preview->Texture(), nullptr);
        EXPECT_GE(preview->Texture()->framesDrawn(), 1) << "the preview is drawn into its texture";
        run.Tap(info->_closeButton->object());
        run.Seconds(0.6f);
        run.Tap(squad->FamilySlotOf(BlobFamily::Fire)->_infoButton->object());
        run.Seconds(0.8f);
        shoot("info_equipped");
        run.Tap(info->_closeButton->object());
        run.Seconds(0.6f);

        run.Tap(MainMenu::Instance()->_homeTabButton->object());
        run.Seconds(0.8f);
        shoot("home_play_panel");

        for (const fs::path& shot : shots) {
            const auto summary = engine::ImageFile::inspect(shot.string());
            ASSERT_TRUE(summary) << shot;
            EXPECT_EQ(summary->width, size.x);
            EXPECT_EQ(summary->height, size.y);
            EXPECT_GT(summary->distinctColours, 100) << shot;
        }
    }
}

// The preview plays the family it is given in a loop (idle, throw, merge, start over) and only while the info
// screen shows.
TEST(SquadScreenPicturesTest, TheInfoPreviewLoopsTheMergeOnlyWhileTheScreenShows) {
    engine::test::TempDir dir(engine::test::TempDir::memoryBase());
    SquadScreenRun run(dir.path() / "data", NewIceAndFireUpgradable());
    ASSERT_TRUE(run.ok());
    SquadMenu* squad = run.OpenSquad();
    ASSERT_NE(squad, nullptr);
    run.Tap(squad->FamilySlotOf(BlobFamily::Ice)->_infoButton->object());
    FamilyInfoMenu* info = RegisteredMenu<FamilyInfoMenu>();
    ASSERT_NE(info, nullptr);
    FamilyPreview* preview = info->_preview.get();
    ASSERT_TRUE(preview->IsPlaying());
    EXPECT_EQ(preview->Family(), BlobFamily::Ice);
    EXPECT_FALSE(preview->HasMerged());
    run.Seconds(FamilyPreview::kHitAt + 0.1f);
    EXPECT_TRUE(preview->HasMerged());
    run.Seconds(FamilyPreview::kLoopSeconds - FamilyPreview::kHitAt);
    EXPECT_EQ(preview->Loops(), 1);
    EXPECT_FALSE(preview->HasMerged()) << "a new loop starts from the whole piece";

    run.Tap(info->_closeButton->object());
    run.Seconds(0.6f);
    EXPECT_FALSE(preview->IsPlaying());
    ASSERT_NE(preview->Stage(), nullptr);
    EXPECT_FALSE(preview->Stage()->activeSelf())
        << "nothing of the stage runs or draws while the screen is away";
    const float stopped = preview->LoopTime();
    run.Seconds(0.5f);
    EXPECT_FLOAT_EQ(preview->LoopTime(), stopped);
}

}  // namespace
}  // namespace Game::UI

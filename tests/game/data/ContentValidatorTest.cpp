/*
 * Runs the content validator over the shipped assets and over damaged copies of them. The first
 * tests call it directly and look at its verdict, database, summary and error lines; the last one
 * goes through the application and looks at the exit code and the log. Beyond the game data, the
 * damaged copies cover settings, sound channels, saves, menu assets, inventory and art. The direct
 * calls and the copies' own loads use stub sounds, which keeps them quick.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "app/Application.h"
#include "engine/core/Log.h"
#include "game/data/ContentValidator.h"

namespace Game::test {
namespace {

TEST(ContentValidator, ShippedContentIsValid) {
    const engine::Resources resources(ShippedAssets());
    const ContentValidator::Result result = ContentValidator::Validate(resources, StubSounds());
    EXPECT_TRUE(result.ok()) << ::testing::PrintToString(result.errors);
    EXPECT_TRUE(result.database);
    // The 24 is 8 blob families times 3 levels, so a new family changes this line. The counts
    // after it are left open.
    EXPECT_EQ(result.summary.rfind("[Validate] content is valid: 24 blobs, ", 0), 0u) << result.summary;
}

TEST(ContentValidator, ChecksTheSettingsAndChannelsToo) {
    ContentCopy copy;
    copy.Replace("data/AudioSettings.json", "\"PoolCount\": 10", "\"PoolCount\": \"ten\"");
    // The searched text ends at the opening quote of the value, so LOUD is put in front of the
    // channel already there and MUSIC becomes LOUDMUSIC.
    copy.Replace("data/audio/Win.json", "\"Channel\": \"", "\"Channel\": \"LOUD");
    copy.Write("data/BrannicFrameworkSettings.json", "[]");
    const engine::Resources resources(copy.root());
    const ContentValidator::Result result = ContentValidator::Validate(resources, StubSounds());
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.database);
    ASSERT_EQ(result.errors.size(), 3u) << ::testing::PrintToString(result.errors);
    EXPECT_EQ(result.errors[0], "assets/data/AudioSettings.json: PoolCount: expected integer, found string");
    EXPECT_EQ(result.errors[1].rfind("assets/data/BrannicFrameworkSettings.json: ", 0), 0u)
        << result.errors[1];
    EXPECT_EQ(result.errors[2],
              "assets/data/audio/Win.json: Channel: no channel \"LOUDMUSIC\" in "
              "data/AudioManager/AudioLibrary.json");
}

// What the game loads beside the game data, each broken as the game would find it broken.
TEST(ContentValidator, ChecksEveryAssetTheGameLoads) {
    ContentCopy copy;
    // Has to come before the art is written to or removed: until then the folder is a link, and
    // the edits would go through to the shipped pictures.
    copy.CopyArt();
    copy.Write("data/SaveMaster.json", "{}");  // the game would then never save progress
    copy.Replace("data/transitions/FadeIn.json", "\"Fade\"", "\"Dissolve\"");
    copy.Replace("data/animations/PopIn.json", "\"_duration\": 0.35", "\"_duration\": \"short\"");
    copy.Write("data/inventory/Ice.json", "{\"_rarity\": ");
    copy.Write("art/fx/Spark.svg", "");
    copy.Write("art/fx/Smoke.svg", "GIF89a");
    std::string crowded = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">";
    // The 200000 empty groups and the svg element around them make the 200001 elements named in
    // the expected line.
    for (int i = 0; i < 200000; ++i) crowded += "<g/>";
    copy.Write("art/fx/Shard.svg", crowded + "</svg>");
    copy.Remove("art/enemies/EnemyFaces.svg");

    const ContentValidator::Result result =
        ContentValidator::Validate(engine::Resources(copy.root()), StubSounds());
    // The errors are joined into one text and searched, so this test fixes neither their order nor
    // their number.
    const std::string all = ::testing::PrintToString(result.errors);
    for (const char* expected : {
             "assets/data/SaveMaster.json: _saves: no PlayerSave",
             "assets/data/SaveMaster.json: _saves: no UserSave",
             "assets/data/transitions/FadeIn.json: type: unknown transition kind Dissolve",
             "assets/data/animations/PopIn.json: _duration: expected number",
             "assets/data/inventory/Ice.json: ",
             "assets/art/fx/Spark.svg: is empty",
             "assets/art/fx/Smoke.svg: is not SVG",
             "assets/art/fx/Shard.svg: is too complex (200001 elements, at most 4000)",
             "assets/art/enemies/EnemyFaces.svg: the file is missing",
         }) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " not in " << all;
    }
}

// The command line's --validate, end to end through the application and the stock sound bank.
TEST(ContentValidator, ValidateRunExitsWithTheVerdict) {
    engine::LogCapture log;
    app::AppOptions options;
    options.validate = true;
    options.assetsDir = ShippedAssets().string();
    EXPECT_EQ(app::Application(options).Run(), 0);
    EXPECT_TRUE(log.contains("[Validate] content is valid"));

    ContentCopy copy;
    copy.Replace("data/enemies/Crab.json", "\"_destroyPercentage\": 60", "\"_destroyPercentage\": 140");
    options.assetsDir = copy.root().string();
    // Drops the lines of the valid run, so the checks below can be met only by the second run.
    log.clear();
    EXPECT_EQ(app::Application(options).Run(), 1);
    EXPECT_TRUE(log.contains("assets/data/enemies/Crab.json: _destroyPercentage: 140 is outside 0..100"));
    EXPECT_TRUE(log.contains("[Validate] 1 error(s) in the content"));
}

}  // namespace
}  // namespace Game::test

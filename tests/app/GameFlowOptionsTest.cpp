/*
 * Runs the whole application headless under different options and judges each run by its exit code
 * and the files it leaves behind. The fixture gives a test its own scratch directory, and Headless
 * builds options that put the data folder and the report side by side in it. The tests adjust
 * those options, run the application to its end, then read back the journal, the report or the
 * player save.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Application.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TextFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class GameFlowOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's files.
        _dir = fs::temp_directory_path() / ("blobsiege-flow-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    AppOptions Headless(const std::string& data) const {
        AppOptions options;
        options.headless = true;
        options.frames = 3;
        // Small frames: these runs are about the flow, not the picture.
        options.width = 108;
        options.height = 192;
        // For "quiet" the data goes to _dir/quiet and the report to _dir/quiet.json, so two runs
        // in one test stay apart.
        options.dataDir = (_dir / data).string();
        options.report = (_dir / (data + ".json")).string();
        return options;
    }

    fs::path _dir;
};

TEST_F(GameFlowOptionsTest, AnalyticsAreRecordedInTheDataDirectoryUnlessSwitchedOff) {
    ASSERT_EQ(Application(Headless("recorded")).Run(), 0);
    const auto journal = engine::TextFile::read(_dir / "recorded" / "analytics.jsonl");
    ASSERT_TRUE(journal);
    EXPECT_NE(journal->find("\"event\":\"session_start\""), std::string::npos) << *journal;

    AppOptions quiet = Headless("quiet");
    quiet.noAnalytics = true;
    ASSERT_EQ(Application(quiet).Run(), 0);
    // The report proves that the run happened; without this check, a run that wrote nothing would
    // also pass the next one.
    EXPECT_TRUE(fs::exists(_dir / "quiet.json")) << "the run itself went on";
    EXPECT_FALSE(fs::exists(_dir / "quiet" / "analytics.jsonl"));
}

TEST_F(GameFlowOptionsTest, LevelOptionIsSavedBeforeTheBootSequenceReadsIt) {
    AppOptions options = Headless("level");
    options.level = 5;
    options.frames = 90;  // past the splash: the main sequence is running
    ASSERT_EQ(Application(options).Run(), 0);
    const auto report = engine::TextFile::read(_dir / "level.json");
    ASSERT_TRUE(report);
    engine::JsonReader reader("report");
    ASSERT_TRUE(reader.parse(*report));
    // Starts at a value no check accepts, so a failed read cannot pass for level 5.
    int level = -1;
    std::string sequence;
    auto root = reader.root();
    EXPECT_TRUE(root.read("level_to_load", level));
    EXPECT_TRUE(root.read("sequence", sequence));
    EXPECT_EQ(level, 5);
    EXPECT_EQ(sequence, "MainSequence");
    const auto save = engine::TextFile::read(_dir / "level" / "player.save");
    ASSERT_TRUE(save);
    EXPECT_NE(save->find("\"LevelToLoad\":5"), std::string::npos) << *save;
}

}  // namespace
}  // namespace app

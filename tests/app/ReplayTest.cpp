// The committed replays (tests/replays/*.replay, recorded by ReplayMakerTool) played headless from a fresh
// data directory: each must end as its NAME.json says and go through the same timeline, so a change that
// alters play fails here naming the replay, its level and the first frame where the play went otherwise.
// Recording is checked on the way: the bot's run that made a replay and the replay of its file are one play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/io/TextFile.h"
#include "tests/app/ReplayExpectation.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::ReplayExpectation;

std::vector<std::string> CommittedReplays() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ReplayExpectation::CommittedDir(), error))
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Replays the file and returns how its run ended; nothing (with a test failure) when it did not run.
std::optional<ReplayExpectation> Replay(const fs::path& file, const fs::path& dir) {
    AppOptions options = ReplayExpectation::ReplayOptions(dir);
    options.input = file.string();
    Application application(options);
    EXPECT_EQ(application.Run(), 0) << file;
    const auto report = engine::TextFile::read(options.report);
    if (!report) return std::nullopt;
    return ReplayExpectation::Parse(*report);
}

TEST(ReplayTest, TheCommittedReplaysAreThere) {
    const auto names = CommittedReplays();
    for (const char* name : {"first-launch-tutorial-won", "tutorial-lost", "home-level-won"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

class CommittedReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedReplay, EndsAsRecorded) {
    const fs::path dir = ReplayExpectation::CommittedDir();
    const auto expectedText = engine::TextFile::read(dir / (GetParam() + ".json"));
    ASSERT_TRUE(expectedText) << GetParam() << ".json is missing";
    const auto expected = ReplayExpectation::Parse(*expectedText);
    ASSERT_TRUE(expected) << GetParam() << ".json lacks a key";
    engine::test::TempDir run;
    const auto actual = Replay(dir / (GetParam() + ".replay"), run.path());
    ASSERT_TRUE(actual);
    const auto difference = expected->FirstDifference(*actual);
    EXPECT_FALSE(difference) << "replay " << GetParam() << ": " << *difference;
}

INSTANTIATE_TEST_SUITE_P(Committed, CommittedReplay, ::testing::ValuesIn(CommittedReplays()),
                         [](const auto& param) {
                             std::string name = param.param;
                             std::erase(name, '-');
                             return name;
                         });

// The check itself catches a changed play: the won tutorial with one touch taken out goes another way, and
// the message names the frame where it parts.
TEST(ReplayTest, ARemovedTouchIsNamedAtTheFrameWherePlayParts) {
    const fs::path dir = ReplayExpectation::CommittedDir();
    const auto expectedText = engine::TextFile::read(dir / "first-launch-tutorial-won.json");
    const auto replay = engine::TextFile::read(dir / "first-launch-tutorial-won.replay");
    ASSERT_TRUE(expectedText && replay);
    const auto expected = ReplayExpectation::Parse(*expectedText);
    ASSERT_TRUE(expected);

    // Take out the first release: the finger stays down, so that throw never happens.
    engine::test::TempDir run;
    std::string broken = *replay;
    const auto up = broken.find(" up ");
    ASSERT_NE(up, std::string::npos);
    const auto lineStart = broken.rfind('\n', up) + 1;
    const int removedFrame = std::stoi(broken.substr(lineStart));
    broken.erase(lineStart, broken.find('\n', up) + 1 - lineStart);
    ASSERT_TRUE(engine::TextFile::write(run.path() / "broken.replay", broken));

    const auto actual = Replay(run.path() / "broken.replay", run.path() / "run");
    ASSERT_TRUE(actual);
    const auto difference = expected->FirstDifference(*actual);
    ASSERT_TRUE(difference) << "a play without one of its throws ended the same";
    EXPECT_NE(difference->find("first differing frame"), std::string::npos) << *difference;
    EXPECT_NE(difference->find("(level 0)"), std::string::npos) << *difference;
    const int partedAt = std::stoi(difference->substr(difference->find("frame ") + 6));
    // The throw leaves on the release: the play parts there or later, never before the edit.
    EXPECT_GE(partedAt, removedFrame) << *difference;
}

TEST(ReplayTest, AReplayOfAnotherVersionOrWithOtherOptionsPlaysNothingAndExitsTwo) {
    engine::test::TempDir run;
    const fs::path dir = ReplayExpectation::CommittedDir();
    auto replay = engine::TextFile::read(dir / "tutorial-lost.replay");
    ASSERT_TRUE(replay);
    std::string otherVersion = *replay;
    const auto version = otherVersion.find("version=");
    otherVersion.replace(version, otherVersion.find(' ', version) - version, "version=0.0.0-old");
    ASSERT_TRUE(engine::TextFile::write(run.path() / "old.replay", otherVersion));

    AppOptions options = ReplayExpectation::ReplayOptions(run.path());
    options.input = (run.path() / "old.replay").string();
    EXPECT_EQ(Application(options).Run(), 2);
    EXPECT_FALSE(fs::exists(options.report)) << "a refused replay must play nothing";

    options.input = (dir / "tutorial-lost.replay").string();
    options.seed = 12345;
    options.given.insert("seed");
    EXPECT_EQ(Application(options).Run(), 2);
    EXPECT_FALSE(fs::exists(options.report));
}

}  // namespace
}  // namespace app

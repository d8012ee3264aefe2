/*
 * Sends events through the static analytics service and checks the lines that reach its journal,
 * along with the log and the service's own counters. Sent fetches the recorded lines of one event
 * name, and LevelOf or Field reads values out of them. The engine is stepped by hand wherever a
 * duration or an interval matters. Since the service is static, a switch changed in a test has to
 * be put back. The last test uses a journal directly, with a small size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/FPS.h"
#include "engine/core/Log.h"
#include "framework/AnalyticsSettings.h"
#include "framework/FrameworkSettings.h"
#include "services/analytics/AnalyticsFields.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsTestSupport.h"

namespace BrannicFramework::test {
namespace {

class AnalyticsServiceTest : public AnalyticsFixture {};

// Gives -1 for a line that is not valid JSON, which no expected level matches.
int LevelOf(const std::string& line) {
    engine::JsonReader reader("line");
    int level = -1;
    if (reader.parse(line)) reader.root().read("level", level);
    return level;
}

TEST_F(AnalyticsServiceTest, LevelEventsGoThroughTheHandleKeptFromTheStart) {
    // LevelToLoad counts from zero while the reports count from one and pad to four digits, so 6
    // is reported as 0007.
    _player->LevelToLoad = 6;
    AnalyticsService::SendLevelStartEvent();
    EXPECT_EQ(AnalyticsService::LevelAsString(), "0007");
    // 30 frames of 0.1 s make the three seconds expected as the level's duration.
    _engine.run(30, 0.1f);
    _player->LevelToLoad = 7;  // the win saves the next level before reporting
    // The stored level is now 7, which would be reported as 8 if it were read again. The
    // completion must carry the same 7 as the start.
    AnalyticsService::SendLevelSuccessEvent();
    EXPECT_NEAR(AnalyticsService::GetLevelDuration(), 3.0f, 1e-3f);
    EXPECT_EQ(AnalyticsService::ProgressionText("success", true), "customProgression:success:0007:0007:300");

    const auto starts = Sent("level_start");
    const auto completes = Sent("level_complete");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(LevelOf(starts[0]), 7);
    EXPECT_EQ(LevelOf(completes[0]), 7);
}

TEST_F(AnalyticsServiceTest, AFailureWithoutAStartOnlyStopsTheTimer) {
    AnalyticsService::SendLevelFailEvent();
    EXPECT_TRUE(Sent("level_fail").empty());
    // The failure before it must not block a later level: a start followed by a failure gives
    // exactly one event.
    AnalyticsService::SendLevelStartEvent();
    AnalyticsService::SendLevelFailEvent();
    EXPECT_EQ(Sent("level_fail").size(), 1u);
}

TEST_F(AnalyticsServiceTest, FrameRateSummaryEveryTenSecondsOverAtMostFiveHundredSamples) {
    FrameworkSettings settings;
    settings.Modules().push_back(std::make_unique<AnalyticsSettings>());
    settings.Initialize();

    // Sent before any sample exists: the average and maximum are 0, and the minimum still has its
    // starting value of 300. The fields are recorded as strings.
    AnalyticsService::SendFpsEvent();
    ASSERT_EQ(Sent("fps_performance").size(), 1u);
    const std::string empty = Sent("fps_performance")[0];
    EXPECT_EQ(Field<std::string>(empty, "average"), "0");
    EXPECT_EQ(Field<std::string>(empty, "min"), "300");
    EXPECT_EQ(Field<std::string>(empty, "max"), "0");

    AnalyticsService::StartRegisterFps();
    ASSERT_TRUE(AnalyticsService::IsRegisteringFps());
    ASSERT_TRUE(AnalyticsService::RegisteredFps().empty());
    // Samples run 40, 41, 42 and repeat, 166 full rounds and then 40 and 41. The sum is 20000 +
    // 498 + 1 = 20499, and dividing by 500 as integers gives 40.
    for (int i = 0; i < 500; ++i) AnalyticsService::GetFps(40 + i % 3);
    // These two would become the new minimum and maximum if the full buffer still let them count.
    AnalyticsService::GetFps(5);
    AnalyticsService::GetFps(200);
    EXPECT_EQ(AnalyticsService::RegisteredFps().size(), 500u);
    EXPECT_EQ(AnalyticsService::MinFps(), 40) << "later samples are dropped entirely";
    EXPECT_EQ(AnalyticsService::MaxFps(), 42);

    // 99 frames reach 9.9 s, just short of the interval; the two further frames pass it at 10.1 s.
    _engine.run(99, 0.1f);
    EXPECT_EQ(Sent("fps_performance").size(), 1u) << "the first summary comes ten seconds after the start";
    _engine.run(2, 0.1f);
    ASSERT_EQ(Sent("fps_performance").size(), 2u);
    EXPECT_EQ(Field<std::string>(Sent("fps_performance")[1], "average"), "40")
        << "integer division of 20499 / 500";

    AnalyticsService::StopRegisterFps();
    // Eleven more seconds would bring another summary if registering were still on.
    _engine.run(110, 0.1f);
    EXPECT_EQ(Sent("fps_performance").size(), 2u);
}

TEST_F(AnalyticsServiceTest, CustomEventsAreLoggedFieldByFieldAndRecordedTyped) {
    engine::LogCapture log;
    AnalyticsFields fields;
    // One value of each supported kind used here. The whole float shows that 4.f is logged as 4,
    // without decimals.
    fields.Add("count", 3).Add("ratio", 2.5f).Add("whole", 4.f).Add("name", std::string("melties"));
    AnalyticsService::SendCustomEvent("probe", fields, 12.f);
    EXPECT_TRUE(log.contains("DICT EVENT : probe\n(count, 3)\n(ratio, 2.5)\n(whole, 4)\n(name, melties)\n"));

    const auto lines = Sent("probe");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"value\":0"), std::string::npos)
        << "the value is always sent as 0: " << lines[0];
    // The number stands without quotes and the text below with them, so the types survive into the
    // JSON.
    EXPECT_NE(lines[0].find("\"count\":3,"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"name\":\"melties\""), std::string::npos) << lines[0];
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(lines[0].rfind("{\"ts\":\"", 0), 0u) << "every line starts with its timestamp";
}

TEST_F(AnalyticsServiceTest, RecordingOffWritesNoFile) {
    // The fixture's journal is closed and its file deleted, so a file found at the end must have
    // been created with recording off.
    AnalyticsService::Journal().Close();
    std::filesystem::remove(JournalPath());
    AnalyticsService::SetRecordingEnabled(false);
    AnalyticsService::StartAnalytics();
    AnalyticsService::SendLevelStartEvent();
    AnalyticsService::SendCustomEvent("probe", AnalyticsFields().Add("a", 1));
    // The switch is static and would otherwise stay off for the tests that follow.
    AnalyticsService::SetRecordingEnabled(true);
    EXPECT_TRUE(AnalyticsService::IsAnalyticsStarted());
    EXPECT_FALSE(std::filesystem::exists(JournalPath()));
}

TEST(AnalyticsJournalTest, RotatesPastItsLimitKeepingOneBackupOfWholeLines) {
    engine::test::TempDir dir;
    AnalyticsJournal journal;
    const auto file = dir.path() / AnalyticsJournal::FILE_NAME;
    const auto rotated = dir.path() / AnalyticsJournal::ROTATED_FILE_NAME;
    journal.Open(file, 1000);
    AnalyticsFields fields;
    fields.Add("padding", std::string(60, 'x'));
    // 40 events with 60 characters of padding are at least 2400 bytes, more than two files of 1000
    // can hold. So the journal rotates more than once and the oldest events are lost, though
    // Written still counts them.
    for (int i = 0; i < 40; ++i) journal.RecordCustomEvent("e" + std::to_string(i), 0.f, fields);

    EXPECT_EQ(journal.Written(), 40);
    ASSERT_TRUE(std::filesystem::exists(rotated));
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(rotated), 1000u);
    // Both files hold complete JSON lines, and the newest event is last in the current file.
    for (const auto& path : {file, rotated}) {
        std::istringstream in(*engine::TextFile::read(path));
        for (std::string line; std::getline(in, line);) {
            engine::JsonReader reader("line");
            EXPECT_TRUE(reader.parse(line)) << line;
        }
    }
    EXPECT_NE(engine::TextFile::read(file)->find("\"event\":\"e39\""), std::string::npos);
}

}  // namespace
}  // namespace BrannicFramework::test

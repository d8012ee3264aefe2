/*
 * Checks how per-frame timings become a run report: samples are reduced to mean, median, 99th
 * percentile and maximum, then put out as JSON together with values supplied by registered
 * callbacks. The statistics are tested alone first, then read back through the JSON text, and last
 * the report is written to disk, once where it can be and once where it cannot. Callbacks run when
 * the JSON is made, so whatever they capture must live until then.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RunReport.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TextFile.h"

namespace app {
namespace {

// Expected values stand in the order mean, p50, p99, max.
struct SummaryCase {
    std::vector<double> samples;
    RunReport::Summary expected;
};

// Nearest rank takes the sorted sample at position ceil(p * n) and never interpolates: for {1, 2}
// p50 is the first sample, 1, and p99 the second, 2. No samples give zeros.
TEST(RunReportTest, SummariesUseNearestRankPercentiles) {
    std::vector<double> oneToHundred;
    // Without sorting, position 50 of this descending list would hold 51 and position 99 would
    // hold 2, instead of 50 and 99.
    for (int i = 100; i >= 1; --i) oneToHundred.push_back(i);  // unsorted on purpose
    const std::vector<SummaryCase> cases = {
        {{}, {0, 0, 0, 0}},
        {{4.0}, {4.0, 4.0, 4.0, 4.0}},
        {{1, 2}, {1.5, 1, 2, 2}},
        {{3, 1, 2}, {2, 2, 3, 3}},
        {oneToHundred, {50.5, 50, 99, 100}},
        // One slow frame in a thousand must not show in p99 but must show in max.
        {[] {
             // The p99 position is 990 of 1000, still among the 999 ones, while the mean rises to
             // (999 + 500) / 1000 = 1.499.
             std::vector<double> v(999, 1.0);
             v.push_back(500.0);
             return v;
         }(),
         {1.499, 1.0, 1.0, 500.0}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto s = RunReport::Summarise(cases[i].samples);
        EXPECT_DOUBLE_EQ(s.mean, cases[i].expected.mean) << "case " << i;
        EXPECT_DOUBLE_EQ(s.p50, cases[i].expected.p50) << "case " << i;
        EXPECT_DOUBLE_EQ(s.p99, cases[i].expected.p99) << "case " << i;
        EXPECT_DOUBLE_EQ(s.max, cases[i].expected.max) << "case " << i;
    }
}

TEST(RunReportTest, JsonHoldsFramesTimingsAndExtensionsAtWriteTime) {
    RunReport report;
    report.AddFrame({1, 2, 3, 10});
    report.AddFrame({3, 4, 5, 20});
    // Game time is set apart from the frame timings: the report must show 2/60 s, not the 30 ms
    // the two totals add up to.
    report.SetGameSeconds(2.0 / 60.0);
    int sessions = 0;
    // Captured by reference, so the callback sees the value sessions has when ToJson runs.
    report.Extend([&](engine::JsonObjectWriter& root) { root.write("session_count", sessions); });
    report.Extend([](engine::JsonObjectWriter& root) { root.write("state", "Playing"); });
    sessions = 3;  // changed after registering: the report must show the value at exit

    engine::JsonReader reader("report");
    ASSERT_TRUE(reader.parse(report.ToJson())) << reader.errorText();
    auto root = reader.root();
    std::int64_t frames = 0;
    double seconds = 0, rss = 0;
    int sessionCount = 0;
    std::string state;
    EXPECT_TRUE(root.read("frames", frames));
    EXPECT_TRUE(root.read("seconds", seconds));
    EXPECT_TRUE(root.read("peak_rss_mb", rss));
    EXPECT_TRUE(root.read("session_count", sessionCount));
    EXPECT_TRUE(root.read("state", state));
    EXPECT_EQ(frames, 2);
    EXPECT_DOUBLE_EQ(seconds, 2.0 / 60.0);
    // Peak memory differs from run to run, so only a lower bound can be checked.
    EXPECT_GT(rss, 1.0);
    EXPECT_EQ(sessionCount, 3);
    EXPECT_EQ(state, "Playing");

    // Each phase has two samples, so p50 is the smaller and p99 the larger. The total is a figure
    // of its own, not the sum of the phases: the first frame has 1 + 2 + 3 = 6 but a total of 10.
    const std::pair<const char*, RunReport::Summary> phases[] = {{"update", {2, 1, 3, 3}},
                                                                 {"physics", {3, 2, 4, 4}},
                                                                 {"render", {4, 3, 5, 5}},
                                                                 {"total", {15, 10, 20, 20}}};
    // Checks inside a callback count only if it is called, so the result of readObject is checked
    // as well, here and for each phase.
    EXPECT_TRUE(root.readObject("frame_ms", [&](engine::JsonObjectReader& frameMs) {
        for (const auto& phase : phases) {
            const char* name = phase.first;
            const RunReport::Summary& expected = phase.second;
            EXPECT_TRUE(frameMs.readObject(name, [&](engine::JsonObjectReader& o) {
                RunReport::Summary s;
                EXPECT_TRUE(o.read("mean", s.mean) && o.read("p50", s.p50) && o.read("p99", s.p99) &&
                            o.read("max", s.max))
                    << name;
                EXPECT_DOUBLE_EQ(s.mean, expected.mean) << name;
                EXPECT_DOUBLE_EQ(s.p50, expected.p50) << name;
                EXPECT_DOUBLE_EQ(s.p99, expected.p99) << name;
                EXPECT_DOUBLE_EQ(s.max, expected.max) << name;
            })) << name;
        }
    }));
    EXPECT_TRUE(reader.ok()) << reader.errorText();
}

TEST(RunReportTest, WriteCreatesTheFileAndReportsFailure) {
    // The process id keeps test processes running side by side out of each other's directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("blobsiege-report-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    RunReport report;
    report.AddFrame({});
    // Neither the directory nor its "sub" exists at this point, so Write has to create the parents
    // itself.
    ASSERT_TRUE(report.Write((dir / "sub" / "run.json").string()));
    const auto text = engine::TextFile::read(dir / "sub" / "run.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"frames\":1"), std::string::npos);

    // Capturing must begin before the failing Write, or its log message would be missed.
    engine::LogCapture capture;
    std::filesystem::create_directories(dir / "taken");
    EXPECT_FALSE(report.Write((dir / "taken").string()));  // a directory is in the way
    EXPECT_TRUE(capture.contains("run report"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app

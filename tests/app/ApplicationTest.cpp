#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Application.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TextFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("blobsiege-app-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    AppOptions Headless(int frames) const {
        AppOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = (_dir / "data").string();
        options.report = (_dir / "report.json").string();
        return options;
    }

    fs::path _dir;
};

TEST_F(ApplicationTest, HeadlessRunStopsAfterFramesAndAdvancesFixedTime) {
    AppOptions options = Headless(12);
    options.fixedDt = 0.25;
    Application application(options);
    ASSERT_EQ(application.Run(), 0);

    const auto text = engine::TextFile::read(_dir / "report.json");
    ASSERT_TRUE(text);
    engine::JsonReader reader("report");
    ASSERT_TRUE(reader.parse(*text));
    std::int64_t frames = 0;
    double seconds = 0;
    auto root = reader.root();
    EXPECT_TRUE(root.read("frames", frames));
    EXPECT_TRUE(root.read("seconds", seconds));
    EXPECT_EQ(frames, 12);
    EXPECT_NEAR(seconds, 3.0, 1e-4);  // 12 frames of 0.25 s, whatever the machine's speed
}

TEST_F(ApplicationTest, ReportExtensionsAreWrittenAtExit) {
    Application application(Headless(2));
    application.Report().Extend([](engine::JsonObjectWriter& root) { root.write("probe", "done"); });
    ASSERT_EQ(application.Run(), 0);
    const auto text = engine::TextFile::read(_dir / "report.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"probe\":\"done\""), std::string::npos) << *text;
}

TEST_F(ApplicationTest, MissingAssetsDirFailsTheRun) {
    AppOptions options = Headless(1);
    options.assetsDir = (_dir / "no-such-assets").string();
    Application application(options);
    EXPECT_EQ(application.Run(), 1);
}

// The exit codes are the contract scripts rely on, so they are checked on the real executable.
TEST(ApplicationExitCodeTest, ExecutableExitCodes) {
    struct Case {
        const char* args;
        int code;
    };
    const Case cases[] = {
        {"--help", 0}, {"--version", 0}, {"--no-such-option", 2}, {"--frames 0", 2}, {"--fixed-dt 2", 2},
    };
    for (const auto& c : cases) {
        // Appended piecewise: g++ 12 misreads chained string + temporaries as out-of-bounds copies.
        std::string command = BLOBSIEGE_EXE;
        command.append(" ").append(c.args).append(" >/dev/null 2>&1");
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
    }
}

// A tall phone screen through splash and loading into play: the large rounded glow of the loading
// screen used to crash SDL's software rasteriser at this size.
TEST(ApplicationExitCodeTest, TallPhoneScreenRunsThroughLoadingHeadless) {
    const fs::path data = fs::temp_directory_path() / ("blobsiege-tall-" + std::to_string(::getpid()));
    std::string command = BLOBSIEGE_EXE;
    command.append(" --headless --frames 30 --width 1080 --height 2340 --no-analytics --data-dir ")
        .append(data.string())
        .append(" >/dev/null 2>&1");
    const int status = std::system(command.c_str());
    fs::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status)) << "the run was killed by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace app

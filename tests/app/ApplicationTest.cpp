#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Application.h"
#include "engine/io/JsonReader.h"
#include "engine/io/TempDir.h"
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

// An --input that is not a script file fails the run instead of playing nothing.
TEST_F(ApplicationTest, AnInputThatIsNotAFileFailsTheRun) {
    AppOptions options = Headless(1);
    options.input = _dir.string();  // a directory
    EXPECT_EQ(Application(options).Run(), 1);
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

// Runs the executable with the files it may write capped at maxBytes, as a full disk would stop it: every
// write past the cap fails (EFBIG) instead of raising SIGXFSZ.
int RunWithFileSizeLimit(const std::string& args, rlim_t maxBytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxBytes, maxBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string command = BLOBSIEGE_EXE;
        command.append(" ").append(args).append(" >/dev/null 2>&1");
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A picture that cannot be written whole is a failed run, and the file that was there stays as it was.
TEST(ApplicationExitCodeTest, APictureThatDoesNotFitOnTheDiskFailsTheRun) {
    engine::test::TempDir dir;
    const fs::path shot = dir.path() / "shot.png";
    const fs::path sheet = dir.path() / "sheet.png";
    for (const fs::path& picture : {shot, sheet}) ASSERT_TRUE(engine::TextFile::write(picture, "old"));
    std::string run = "--headless --frames 2 --no-analytics --data-dir ";
    run.append((dir.path() / "data").string()).append(" --screenshot ").append(shot.string());
    EXPECT_NE(RunWithFileSizeLimit(run, 16 * 1024), 0);
    EXPECT_NE(RunWithFileSizeLimit("--gallery " + sheet.string(), 16 * 1024), 0);
    for (const fs::path& picture : {shot, sheet})
        EXPECT_EQ(engine::TextFile::read(picture), "old") << picture;
    // With room, both are written.
    EXPECT_EQ(RunWithFileSizeLimit(run, RLIM_INFINITY), 0);
    EXPECT_EQ(RunWithFileSizeLimit("--gallery " + sheet.string(), RLIM_INFINITY), 0);
    for (const fs::path& picture : {shot, sheet}) EXPECT_GT(fs::file_size(picture), 1000u) << picture;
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

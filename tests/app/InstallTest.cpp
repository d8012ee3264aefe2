// The installed game: `cmake --install` into a scratch prefix, then the installed program run from another
// folder finds its own assets (not the source tree's), validates them, plays 120 frames headless and draws
// them; the desktop entry and the AppStream metadata pass their validators.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/TextFile.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "org.blobsiege.Blobsiege";

// Runs a shell command in dir with its output in dir/log; its exit code (-1 when it did not exit).
int RunIn(const fs::path& dir, const std::string& command) {
    const std::string line = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " +
                             command + " >> '" + (dir / "log").string() + "' 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a shell command prints, without its last newline; empty when it fails.
std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        if (::pclose(pipe) != 0) output.clear();
    }
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

TEST(InstallTest, InstalledProgramRunsFromAnotherFolderOnItsOwnAssets) {
    engine::test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_EQ(RunIn(dir.path(), std::string("'") + BLOBSIEGE_CMAKE + "' --install '" + BLOBSIEGE_BUILD_DIR +
                                    "' --prefix '" + prefix.string() + "'"),
              0);
    const fs::path program = prefix / "bin" / "blobsiege";
    for (const fs::path& installed :
         {program, prefix / "share/blobsiege/data", prefix / "share/blobsiege/art",
          prefix / "share/applications" / (std::string(kAppId) + ".desktop"),
          prefix / "share/icons/hicolor/scalable/apps" / (std::string(kAppId) + ".svg"),
          prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml")})
        EXPECT_TRUE(fs::exists(installed)) << installed;

    const std::string run = "'" + program.string() + "'";
    EXPECT_EQ(RunIn(elsewhere, run + " --validate"), 0);
    EXPECT_EQ(RunIn(elsewhere, run + " --headless --frames 120 --data-dir data --screenshot shot.png"), 0);
    EXPECT_EQ(RunIn(elsewhere, run + " --check-image shot.png"), 0);

    EXPECT_EQ(RunIn(dir.path(),
                    "desktop-file-validate '" +
                        (prefix / "share/applications" / (std::string(kAppId) + ".desktop")).string() + "'"),
              0);
    EXPECT_EQ(RunIn(dir.path(),
                    "appstreamcli validate --no-net '" +
                        (prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml")).string() + "'"),
              0);

    // The release date is the date of the commit the build comes from, so it moves with every change.
    const std::string source = fs::path(BLOBSIEGE_SOURCE_ASSETS).parent_path().string();
    const std::string commitDate = OutputOf("git -C '" + source + "' log -1 --format=%cs");
    const auto metainfo =
        engine::TextFile::read(prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"));
    ASSERT_TRUE(metainfo);
    if (!commitDate.empty()) {
        EXPECT_NE(metainfo->find("date=\"" + commitDate + "\""), std::string::npos) << *metainfo;
    }

    // Without its installed data the program fails: it never quietly falls back to the source tree's assets.
    fs::remove_all(prefix / "share/blobsiege/data");
    EXPECT_NE(RunIn(elsewhere, run + " --validate"), 0);
}

}  // namespace
}  // namespace app

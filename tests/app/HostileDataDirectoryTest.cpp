#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/io/KeptCopies.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"
#include "engine/io/UnprivilegedRun.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::SafeFile;

// The exit code of the executable run with args, or -1 when it had to be killed after the deadline.
int RunGame(const fs::path& executable, const std::string& args, std::chrono::seconds deadline) {
    const pid_t game = ::fork();
    if (game == 0) {
        std::string command = executable.string();
        command.append(" ").append(args).append(" >/dev/null 2>&1");
        ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(game, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(game, SIGKILL);
            ::waitpid(game, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole game started on a data directory where every file it reads is a FIFO, or a link out of it:
// it starts, plays and quits as on a first run, keeps the saves and preferences aside, leaves the journal
// alone and writes nothing outside.
TEST(HostileDataDirectoryTest, TheGameStartsOverFifosAndLinksInPlaceOfItsFiles) {
    engine::test::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path victim = dir.path() / "outside" / "passwd";
    fs::create_directories(data);
    fs::create_directories(victim.parent_path());
    ASSERT_TRUE(engine::TextFile::write(victim, "system\n"));
    for (const char* name : {"player.save", "user.save", "prefs.json"})
        ASSERT_EQ(::mkfifo((data / name).c_str(), 0644), 0) << name;
    fs::create_symlink(victim, data / "analytics.jsonl");
    // The game runs from a copy beside the data, on a copy of the assets: the unprivileged user may not be
    // allowed into the folder the checkout sits in (a private temporary folder, say).
    const fs::path game = dir.path() / "game";
    fs::create_directories(game);
    fs::copy_file(BLOBSIEGE_EXE, game / "blobsiege");
    fs::copy(BLOBSIEGE_SOURCE_ASSETS, game / "assets", fs::copy_options::recursive);

    engine::test::UnprivilegedRun::Run(
        dir.path(),
        [&] {
            EXPECT_EQ(RunGame(game / "blobsiege",
                              "--headless --frames 30 --assets-dir " + (game / "assets").string() +
                                  " --data-dir " + data.string(),
                              std::chrono::seconds(60)),
                      0)
                << "the run hung or failed";
            for (const char* name : {"player.save", "user.save", "prefs.json"}) {
                EXPECT_EQ(SafeFile::inspect(engine::KeptCopies::CopyPath(data / name, 0)),
                          SafeFile::Kind::Other)
                    << name << " kept aside";
            }
            EXPECT_EQ(SafeFile::inspect(data / "user.save"), SafeFile::Kind::Regular)
                << "the session was saved";
            EXPECT_EQ(SafeFile::inspect(data / "analytics.jsonl"), SafeFile::Kind::Symlink);
            EXPECT_EQ(engine::TextFile::read(victim), "system\n");
        },
        std::chrono::seconds(90));
}

}  // namespace
}  // namespace app

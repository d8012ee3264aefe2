#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "TempDir.h"
#include "engine/io/Storage.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
  protected:
    std::vector<std::string> temporariesIn(const fs::path& dir) const {
        std::vector<std::string> names = Storage(dir).list();
        std::erase_if(names, [](const std::string& name) { return !TextFile::isTemporaryName(name); });
        return names;
    }

    test::TempDir _dir;
    Storage _storage{_dir.path()};
};

TEST_F(StorageTest, RelativePathsLiveInTheDataDirectory) {
    EXPECT_EQ(_storage.resolve("saves/a.save"), _dir.path() / "saves/a.save");
    EXPECT_EQ(_storage.resolve("/elsewhere/b.save"), fs::path("/elsewhere/b.save"));

    EXPECT_FALSE(_storage.readText("saves/a.save"));
    ASSERT_TRUE(_storage.writeText("saves/a.save", "first"));  // creates the missing sub-directory
    ASSERT_TRUE(_storage.writeAtomic("saves/deeper/b.save", "second"));
    EXPECT_TRUE(fs::exists(_dir.path() / "saves/a.save"));
    EXPECT_EQ(_storage.readText("saves/a.save"), "first");
    EXPECT_EQ(_storage.readText(_dir.path() / "saves/deeper/b.save"), "second");
    EXPECT_EQ(_storage.list("saves"), (std::vector<std::string>{"a.save", "deeper"}));

    ASSERT_TRUE(_storage.writeAtomic("saves/a.save", ""));
    EXPECT_EQ(_storage.readText("saves/a.save"), "");  // empty, not missing

    EXPECT_TRUE(_storage.remove("saves/a.save"));
    EXPECT_FALSE(_storage.exists("saves/a.save"));
    EXPECT_TRUE(_storage.remove("saves/a.save"));  // already gone is fine
    EXPECT_TRUE(_storage.list("nothing-here").empty());

    EXPECT_TRUE(_storage.createDirectories("x/y/z"));
    EXPECT_TRUE(fs::is_directory(_dir.path() / "x/y/z"));
    EXPECT_FALSE(_storage.readText("x"));  // a directory is not a text file
    EXPECT_TRUE(temporariesIn(_dir.path() / "saves").empty());
}

TEST_F(StorageTest, BinaryAndLargeTextSurvivesTheRoundTrip) {
    std::string text(300 * 1024, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7919 % 256);
    ASSERT_TRUE(_storage.writeAtomic("blob.bin", text));
    EXPECT_EQ(_storage.readText("blob.bin"), text);
}

// Disk full and quota errors are simulated with a file size limit, which also binds root.
TEST_F(StorageTest, FailedAtomicWriteKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(_storage.writeAtomic("record.save", "old content"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing the process
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = _storage.writeAtomic("record.save", std::string(64 * 1024, 'n'));
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "writeAtomic reported success past the file size limit";
    EXPECT_EQ(_storage.readText("record.save"), "old content");
    EXPECT_TRUE(temporariesIn(_dir.path()).empty());
}

TEST_F(StorageTest, AtomicWriteIntoAReadOnlyDirectoryFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
    ASSERT_TRUE(_storage.writeAtomic("locked/record.save", "old content"));
    fs::permissions(_dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(_storage.writeAtomic("locked/record.save", "new content"));
    EXPECT_EQ(_storage.readText("locked/record.save"), "old content");
}

TEST_F(StorageTest, AtomicWriteOverADirectoryFailsAndCleansUp) {
    ASSERT_TRUE(_storage.writeText("occupied/keep.txt", "kept"));
    EXPECT_FALSE(_storage.writeAtomic("occupied", "text"));
    EXPECT_EQ(_storage.readText("occupied/keep.txt"), "kept");
    EXPECT_TRUE(temporariesIn(_dir.path()).empty());
}

TEST_F(StorageTest, CleanupRemovesOnlyTemporariesOfDeadWriters) {
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);

    const std::string own = "a.save" + TextFile::temporarySuffix();
    const std::string ofDead = "b.save.tmp-" + std::to_string(dead);
    const std::string ofLive = "c.save.tmp-1";  // init is always running
    for (const std::string& name : {own, ofDead, ofLive, std::string("d.save"), std::string("e.tmp-x")}) {
        ASSERT_TRUE(_storage.writeText(name, "x"));
    }
    EXPECT_EQ(_storage.cleanStaleTemporaries(), 2u);
    EXPECT_EQ(_storage.list(), (std::vector<std::string>{"c.save.tmp-1", "d.save", "e.tmp-x"}));
}

// A writer killed at any moment must leave either the old or the new text, whole. The child rewrites a
// large file with alternating contents in a loop and is killed at a random moment, many times over.
TEST_F(StorageTest, KilledWriterNeverLeavesATornFile) {
    const auto content = [](char fill, const char* tag) {
        return std::string("{\"tag\":\"") + tag + "\",\"fill\":\"" + std::string(1024 * 1024, fill) + "\"}";
    };
    const std::string first = content('a', "first");
    const std::string second = content('b', "second");
    ASSERT_TRUE(_storage.writeAtomic("big.json", first));

    // Spread the kills over about two writes so they land before, during and after renames.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(_storage.writeAtomic("probe.json", second));
    const auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(_storage.remove("probe.json"));
    const long maxDelayUs = std::clamp<long>(2 * oneWrite.count(), 200, 20000);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(0, maxDelayUs);
    int changes = 0;
    std::string current = first;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (bool flip = current == first;; flip = !flip) {
                _storage.writeAtomic("big.json", flip ? second : first);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        const std::optional<std::string> text = _storage.readText("big.json");
        ASSERT_TRUE(text) << "round " << round;
        ASSERT_TRUE(*text == first || *text == second)
            << "round " << round << ": torn file of " << text->size() << " bytes";
        if (*text != current) ++changes;
        current = *text;
    }
    RecordProperty("content_changes", changes);

    _storage.cleanStaleTemporaries();
    EXPECT_TRUE(temporariesIn(_dir.path()).empty());
    const std::optional<std::string> text = _storage.readText("big.json");
    EXPECT_TRUE(text == first || text == second);
}

}  // namespace
}  // namespace engine

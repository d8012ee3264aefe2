#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "TempDir.h"
#include "engine/core/Log.h"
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
    LogCapture log;
    EXPECT_FALSE(_storage.writeAtomic("occupied", "text"));
    EXPECT_TRUE(log.contains((_dir.path() / "occupied").string())) << "the error must name the file";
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
// large file with alternating contents in a loop and is killed at a random moment, many times over. A kill
// cannot show what fsync adds (that takes a power cut), so this runs in memory where one is available:
// on a disk every kill would wait for the child's fsync to finish.
// Which of the candidates the file holds exactly (-1: neither). Streams through a fixed buffer: the loop
// below must not allocate megabytes per round, since under AddressSanitizer freed memory is held in
// quarantine and every fork then copies an ever larger address space.
int fileHolds(const fs::path& path, const std::string& a, const std::string& b) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return -1;
    bool isA = true;
    bool isB = true;
    std::size_t offset = 0;
    char buffer[64 * 1024];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0; offset += got) {
        const std::string_view chunk(buffer, got);
        isA = isA && a.compare(offset, got, chunk) == 0 && offset + got <= a.size();
        isB = isB && b.compare(offset, got, chunk) == 0 && offset + got <= b.size();
    }
    std::fclose(file);
    if (isA && offset == a.size()) return 0;
    if (isB && offset == b.size()) return 1;
    return -1;
}

TEST(AtomicWriteTest, KilledWriterNeverLeavesATornFile) {
    const test::TempDir dir(test::TempDir::memoryBase());
    const Storage storage(dir.path());
    const auto temporaries = [&] {
        std::vector<std::string> names = storage.list();
        std::erase_if(names, [](const std::string& name) { return !TextFile::isTemporaryName(name); });
        return names;
    };

    const auto content = [](char fill, const char* tag) {
        return std::string("{\"tag\":\"") + tag + "\",\"fill\":\"" + std::string(1024 * 1024, fill) + "\"}";
    };
    const std::string first = content('a', "first");
    const std::string second = content('b', "second");
    ASSERT_TRUE(storage.writeAtomic("big.json", first));

    // Spread the kills over about two writes so they land before, during and after renames.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(storage.writeAtomic("probe.json", second));
    const auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(storage.remove("probe.json"));
    const long maxDelayUs = std::clamp<long>(2 * oneWrite.count(), 200, 20000);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(0, maxDelayUs);
    int changes = 0;
    int current = 0;  // which of the two the file holds
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (bool flip = current == 0;; flip = !flip) {
                static_cast<void>(storage.writeAtomic("big.json", flip ? second : first));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        const int holds = fileHolds(dir.path() / "big.json", first, second);
        ASSERT_NE(holds, -1) << "round " << round << ": torn or missing file of "
                             << fs::file_size(dir.path() / "big.json") << " bytes";
        if (holds != current) ++changes;
        current = holds;

        storage.cleanStaleTemporaries();
        ASSERT_TRUE(temporaries().empty()) << "round " << round;
        ASSERT_EQ(fileHolds(dir.path() / "big.json", first, second), current);
    }
    RecordProperty("content_changes", changes);
}

}  // namespace
}  // namespace engine

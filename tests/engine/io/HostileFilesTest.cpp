/*
 * Plants links, FIFOs, directories and unreadable files where the game keeps its data, then checks
 * reading, atomic writing, preferences and kept copies against them. The fixture gives each test a
 * fresh data directory with a victim file outside it. Tests set the trap, run the file code,
 * mostly inside UnprivilegedRun, and then check return values, logs, the kind of file left behind
 * and, where a link could be written through, the victim's text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "TempDir.h"
#include "UnprivilegedRun.h"
#include "engine/core/Log.h"
#include "engine/io/KeptCopies.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafeFile.h"
#include "engine/io/Storage.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A data directory and, beside it, a file standing for one of the system's: what a planted link would
// make the game write to.
class HostileFilesTest : public ::testing::Test {
  protected:
    // The directories must exist before the victim file can be written into one of them.
    HostileFilesTest() {
        fs::create_directories(_data);
        fs::create_directories(_outside);
        EXPECT_TRUE(TextFile::write(_victim, "system\n"));
    }

    void MakeFifo(const fs::path& path) const { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }
    // The placeholder text makes a missing or unreadable victim fail the comparison with a
    // readable message.
    std::string Victim() const { return TextFile::read(_victim).value_or("<gone>"); }

    // Declared first because the paths below are built from it, and members are initialised in
    // declaration order.
    test::TempDir _dir;
    fs::path _data = _dir.path() / "data";
    fs::path _outside = _dir.path() / "outside";
    fs::path _victim = _outside / "passwd";
};

// Opening a FIFO for reading normally waits for a writer. None exists here, so a read that doesn't
// guard against this would hang the test.
TEST_F(HostileFilesTest, ReadsRefuseLinksAndFifosWithoutBlocking) {
    fs::create_symlink(_victim, _data / "linked.save");
    fs::create_symlink(_outside / "none", _data / "dangling.save");
    MakeFifo(_data / "fifo.save");
    fs::create_directory(_data / "dir.save");
    test::UnprivilegedRun::Run(_dir.path(), [&] {
        for (const char* name : {"linked.save", "dangling.save", "fifo.save", "dir.save"}) {
            // A fresh capture for each name, so the message found must come from this read.
            LogCapture log;
            EXPECT_FALSE(TextFile::read(_data / name)) << name;
            EXPECT_TRUE(log.contains("cannot read " + (_data / name).string())) << name;
            // Holds for the dangling link too, where a check that follows links would answer no.
            EXPECT_TRUE(Storage(_data).exists(name)) << name << " is there, if not as a file";
        }
        // Assets may be links (an installed layout), but never FIFOs.
        EXPECT_EQ(TextFile::read(_data / "linked.save", SafeFile::Links::Follow), "system\n");
        // Follow relaxes the rule for links alone; the FIFO is still refused.
        EXPECT_FALSE(TextFile::read(_data / "fifo.save", SafeFile::Links::Follow));
    });
}

TEST_F(HostileFilesTest, AtomicWritesNeitherFollowALinkNorUseAGuessableName) {
    test::UnprivilegedRun::Run(_dir.path(), [&] {
        // The temporary name of older builds, planted as a link to a file that does not exist yet.
        const fs::path target = _data / "player.save";
        fs::create_symlink(_outside / "planted", target.string() + TextFile::temporarySuffix());
        // And the target itself a link to the system file.
        fs::create_symlink(_victim, _data / "prefs.json");

        ASSERT_TRUE(TextFile::writeAtomic(target, "{\"LevelToLoad\":3}"));
        ASSERT_TRUE(TextFile::writeAtomic(_data / "prefs.json", "{}"));

        // Creating a file through the dangling link would have made this one appear.
        EXPECT_FALSE(fs::exists(_outside / "planted")) << "written through the planted link";
        EXPECT_EQ(Victim(), "system\n");
        for (const fs::path& written : {target, _data / "prefs.json"}) {
            // Both names are now regular files: the link at prefs.json was itself replaced, and
            // its target was left alone.
            EXPECT_EQ(SafeFile::inspect(written), SafeFile::Kind::Regular) << written;
        }
        EXPECT_EQ(TextFile::read(target), "{\"LevelToLoad\":3}");
        EXPECT_EQ(TextFile::read(_data / "prefs.json"), "{}");

        // Every temporary gets a fresh unpredictable name, created exclusively.
        std::set<std::string> names;
        // The prefix is the same each round and the set merges duplicates, so a count of 20 proves
        // that the names differ. Each must also be recognised by isTemporaryName.
        for (int i = 0; i < 20; ++i) {
            fs::path created;
            SafeFile::Opened opened = SafeFile::createUnique((_data / "x.tmp-1-").string(), created);
            ASSERT_TRUE(opened) << opened.reason;
            EXPECT_TRUE(TextFile::isTemporaryName(created.filename().string())) << created;
            names.insert(created.filename().string());
        }
        EXPECT_EQ(names.size(), 20u);
    });
}

// Three rounds put a link, a FIFO and a file without read permission at prefs.json. Copy 0 is the
// newest, and each round pushes the earlier copies up by one.
TEST_F(HostileFilesTest, UnreadablePreferencesAreKeptAsideBeforeTheyAreReplaced) {
    fs::create_symlink(_victim, _data / "prefs.json");
    test::UnprivilegedRun::Run(_dir.path(), [&] {
        {
            LogCapture log;
            Preferences prefs{Storage(_data)};
            EXPECT_FALSE(prefs.hasKey("AppVersion"));
            EXPECT_TRUE(log.contains("prefs.json cannot be read (a symbolic link)"));
            prefs.setString("AppVersion", "2");
            ASSERT_TRUE(prefs.save());
        }
        EXPECT_EQ(SafeFile::inspect(KeptCopies::CopyPath(_data / "prefs.json", 0)), SafeFile::Kind::Symlink);
        EXPECT_EQ(Victim(), "system\n");

        // The save above left a regular file under this name, and mkfifo fails if the name is
        // taken.
        fs::remove(_data / "prefs.json");
        MakeFifo(_data / "prefs.json");
        // No save() is called here: building the Preferences is enough to move the FIFO aside.
        EXPECT_FALSE(Preferences(Storage(_data)).hasKey("AppVersion"));
        EXPECT_EQ(SafeFile::inspect(KeptCopies::CopyPath(_data / "prefs.json", 0)), SafeFile::Kind::Other);
        EXPECT_EQ(SafeFile::inspect(KeptCopies::CopyPath(_data / "prefs.json", 1)), SafeFile::Kind::Symlink);

        // No permission to read: the player's file is kept, not overwritten with defaults.
        fs::remove(_data / "prefs.json");
        ASSERT_TRUE(TextFile::write(_data / "prefs.json", "{\"AppVersion\":\"1\"}"));
        ::chmod((_data / "prefs.json").c_str(), 0);
        // Mode 0 doesn't stop root from reading, so this round depends on running without that
        // privilege.
        Preferences locked{Storage(_data)};
        EXPECT_FALSE(locked.hasKey("AppVersion"));
        ASSERT_TRUE(locked.save());
        // The copy still has mode 0, so permission is restored before its text can be compared.
        const fs::path kept = KeptCopies::CopyPath(_data / "prefs.json", 0);
        ::chmod(kept.c_str(), 0600);
        EXPECT_EQ(TextFile::read(kept), "{\"AppVersion\":\"1\"}");
    });
}

TEST_F(HostileFilesTest, KeptCopiesAreSeveralAndBounded) {
    const fs::path file = _data / "user.save";
    // Three more rounds than there are places. The newest text, "broken " followed by MAX_COPIES +
    // 2, ends in copy 0 and "broken 3" in the last one; texts 0 to 2 have been dropped.
    for (int i = 0; i < KeptCopies::MAX_COPIES + 3; ++i) {
        ASSERT_TRUE(TextFile::write(file, "broken " + std::to_string(i)));
        std::string error;
        ASSERT_EQ(KeptCopies::Keep(file, error), KeptCopies::CopyPath(file, 0)) << error;
    }
    // Keep moves the file instead of copying it.
    EXPECT_FALSE(fs::exists(file));
    for (int generation = 0; generation < KeptCopies::MAX_COPIES; ++generation) {
        EXPECT_EQ(TextFile::read(KeptCopies::CopyPath(file, generation)),
                  "broken " + std::to_string(KeptCopies::MAX_COPIES + 2 - generation));
    }
    // Counts what is left in the data directory, so a stray extra file would show up too.
    EXPECT_EQ(Storage(_data).list().size(), static_cast<std::size_t>(KeptCopies::MAX_COPIES));
}

}  // namespace
}  // namespace engine

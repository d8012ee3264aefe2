/*
 * Puts things that are not good save files where the player and user saves belong, then drives
 * loading and saving and checks what is left on disk. Planting happens in the test itself, while
 * loading and saving of the planted links and FIFOs run in a callback handed to UnprivilegedRun.
 * The copies kept aside are found through KeptCopies, where index 0 is the newest.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/io/KeptCopies.h"
#include "engine/io/SafeFile.h"
#include "engine/io/UnprivilegedRun.h"

namespace BrannicTools::Core::Save {
namespace {

namespace fs = std::filesystem;
using engine::SafeFile;

// The save files are outside input: whatever another program or person left in their place, loading
// reports it, keeps it aside and takes the defaults, and the next save writes a plain file in the data
// directory and nowhere else.
class HostileSaveFilesTest : public test::SaveFixture {
  protected:
    HostileSaveFilesTest() {
        fs::create_directories(_outside);
        Write(_victim, "system\n");
    }

    // Declared before _victim, whose initializer reads it; members are built in declaration order,
    // and the constructor body then creates the directory before writing into it.
    fs::path _outside = _dir.path() / "outside";
    fs::path _victim = _outside / "passwd";
};

TEST_F(HostileSaveFilesTest, ALinkOrAFifoInPlaceOfASaveIsKeptAsideAndNeverFollowed) {
    struct Case {
        const char* what;
        // Returns void because a fatal assertion such as the one in the FIFO case needs a void
        // function; it leaves the lambda only, not the test.
        std::function<void(const fs::path&)> plant;
        SafeFile::Kind kept;
    };
    const Case cases[] = {
        {"a link to a system file", [&](const fs::path& at) { fs::create_symlink(_victim, at); },
         SafeFile::Kind::Symlink},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(_outside / "created", at); },
         SafeFile::Kind::Symlink},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         SafeFile::Kind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Creating a link or a FIFO fails on a name already taken, and the round before may have
        // left files here. Removing a link takes away the link, not its target.
        fs::remove(PlayerPath());
        fs::remove(UserPath());
        c.plant(PlayerPath());
        c.plant(UserPath());
        engine::test::UnprivilegedRun::Run(_dir.path(), [&] {
            engine::LogCapture log;
            SaveMaster::LoadAll();
            EXPECT_TRUE(log.contains("[Save] Error, fail to load file at " + PlayerPath().string()));
            EXPECT_TRUE(log.contains("[Save] Error, fail to load file at " + UserPath().string()));
            EXPECT_EQ(_player->LevelToLoad, 0);
            // Copies of earlier cases may exist too, so index 0 has to show the kind planted in
            // this round.
            for (const fs::path& save : {PlayerPath(), UserPath()})
                EXPECT_EQ(SafeFile::inspect(engine::KeptCopies::CopyPath(save, 0)), c.kept) << save;

            _player->LevelToLoad = 4;
            ASSERT_TRUE(_player->Save());
            ASSERT_TRUE(_user->Save());
            EXPECT_EQ(SafeFile::inspect(PlayerPath()), SafeFile::Kind::Regular);
            EXPECT_EQ(SafeFile::inspect(UserPath()), SafeFile::Kind::Regular);
            // Writing through the first link would have changed this text, and writing through the
            // dangling one would have created its target.
            EXPECT_EQ(Read(_victim), "system\n");
            EXPECT_FALSE(fs::exists(_outside / "created"));
        });
    }
}

TEST_F(HostileSaveFilesTest, AnUnreadableSaveIsKeptInSeveralBoundedGenerations) {
    // The text lacks its closing brace, so no load succeeds. With a limit of 3, rounds 0 to 4 run:
    // copy 0 holds 4, copy 1 holds 3, and index 3 must not exist.
    for (int i = 0; i < engine::KeptCopies::MAX_COPIES + 2; ++i) {
        Write(PlayerPath(), "{\"LevelToLoad\":" + std::to_string(i));
        EXPECT_FALSE(_player->Load());
    }
    // The newest first: a second broken file no longer replaces the first one kept.
    EXPECT_EQ(Read(engine::KeptCopies::CopyPath(PlayerPath(), 0)),
              "{\"LevelToLoad\":" + std::to_string(engine::KeptCopies::MAX_COPIES + 1));
    EXPECT_EQ(Read(engine::KeptCopies::CopyPath(PlayerPath(), 1)),
              "{\"LevelToLoad\":" + std::to_string(engine::KeptCopies::MAX_COPIES));
    EXPECT_FALSE(fs::exists(engine::KeptCopies::CopyPath(PlayerPath(), engine::KeptCopies::MAX_COPIES)));
}

}  // namespace
}  // namespace BrannicTools::Core::Save

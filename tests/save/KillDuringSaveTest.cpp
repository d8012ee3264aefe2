#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "SaveFixture.h"
#include "engine/io/TextFile.h"

namespace BrannicTools::Core::Save {
namespace {

namespace fs = std::filesystem;

// A player save large enough that writing it takes a while, tagged by its level. Both tags give files of
// the same size, so a file of any other size is one caught in the middle of being written.
void Fill(PlayerSave& save, int level) {
    save.LevelToLoad = level;
    save.InventoryFamilies.assign(5000, InventoryFamily{BlobFamily::Spectral, level, level, level % 2 == 0});
}

using KillDuringSaveTest = test::SaveFixture;

// Whatever moment a crash hits, the file left behind is the old record or the new one, never a torn one.
TEST_F(KillDuringSaveTest, EveryFileLeftByAKilledWriterIsTheOldOrTheNewRecord) {
    Fill(*_player, 2);
    ASSERT_TRUE(_player->Save());
    Fill(*_player, 1);
    ASSERT_TRUE(_player->Save());
    const std::uintmax_t completeSize = fs::file_size(PlayerPath());

    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = ::fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // The child saves the two records in turn until it is killed.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
                Fill(*_player, 1 + i % 2);
                static_cast<void>(_player->Save());
            }
            ::_exit(0);
        }
        // Kill at a random moment, or at once when the file is seen half written: the worst moment there is.
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs(random));
        while (std::chrono::steady_clock::now() < killAt) {
            std::error_code ec;
            if (fs::file_size(PlayerPath(), ec) != completeSize || ec) break;
        }
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);

        PlayerSave loaded;
        loaded.saveConfig = _player->saveConfig;
        ASSERT_TRUE(loaded.Load()) << "round " << round;
        ASSERT_TRUE(loaded.LevelToLoad == 1 || loaded.LevelToLoad == 2) << "round " << round;
        ASSERT_EQ(loaded.InventoryFamilies.size(), 5000u);
        EXPECT_EQ(loaded.InventoryFamilies.back().Xp, loaded.LevelToLoad);
        for (const std::string& name : _storage.list())
            EXPECT_FALSE(engine::TextFile::isTemporaryName(name)) << name << " left after loading";
    }
    EXPECT_FALSE(fs::exists(PlayerPath().string() + ".corrupt"));
}

}  // namespace
}  // namespace BrannicTools::Core::Save

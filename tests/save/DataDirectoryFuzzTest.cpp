#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/ByteMutator.h"
#include "engine/io/JsonReader.h"
#include "engine/io/KeptCopies.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafeFile.h"
#include "engine/io/Storage.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"
#include "engine/io/UnprivilegedRun.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"
#include "services/analytics/AnalyticsFields.h"
#include "services/analytics/AnalyticsJournal.h"

namespace BrannicTools::Core::Save {
namespace {

namespace fs = std::filesystem;
using engine::KeptCopies;
using engine::SafeFile;
using engine::TextFile;

constexpr std::uint32_t kSeed = 20261225;
constexpr int kMutations = 4000;
// The run stops early rather than outlast this (a slow sanitizer build), after at least this many cases.
constexpr auto kTimeBudget = std::chrono::seconds(60);
constexpr int kMinimumMutations = 300;

// Seeded mutations of every file the game reads from its data directory (the two saves, the preferences
// and the analytics journal), with now and then a link, a FIFO or a directory in a file's place. Each case
// is loaded and written back as the game does. Whatever the bytes: no crash, no hang (the case runs under
// a deadline), nothing written outside the data directory, and a file that could not be read is kept
// aside byte for byte, never lost to the write that follows.
class DataDirectoryFuzzTest : public ::testing::Test {
  protected:
    DataDirectoryFuzzTest() : _storage(_data) {
        fs::create_directories(_data);
        fs::create_directories(_outside);
        EXPECT_TRUE(TextFile::write(_victim, "system\n"));
        _engine.services().provide(&_storage);
        _player = static_cast<PlayerSave*>(&_master.AddSave(std::make_unique<PlayerSave>()));
        _user = static_cast<UserSave*>(&_master.AddSave(std::make_unique<UserSave>()));
        _master.Initialize();
    }

    // What the outside holds must never change: the one file planted there at the start.
    void ExpectNothingWrittenOutside() const {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(_dir.path(), ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::path& path = it->path();
            const bool inData = path == _data || path.string().starts_with(_data.string() + "/");
            if (inData || path == _outside || path == _victim) continue;
            ADD_FAILURE() << "written outside the data directory: " << path;
        }
        EXPECT_EQ(TextFile::read(_victim), "system\n");
    }

    // Something other than the bytes in the file's place, now and then.
    bool PlantSomethingElse(const fs::path& at, engine::test::ByteMutator& mutator) const {
        fs::remove_all(at);
        switch (mutator.Pick(4)) {
            case 0:
                fs::create_symlink(_victim, at);
                break;
            case 1:
                fs::create_symlink(_outside / "created", at);
                break;
            case 2:
                EXPECT_EQ(::mkfifo(at.c_str(), 0644), 0);
                break;
            default:
                fs::create_directory(at);
                break;
        }
        return true;
    }

    // Plants the case: the mutated text, or else something that is not a file. The text planted, if any.
    std::optional<std::string> Plant(const fs::path& at, const std::string& valid,
                                     engine::test::ByteMutator& mutator) const {
        if (mutator.Pick(40) == 0) {
            PlantSomethingElse(at, mutator);
            return std::nullopt;
        }
        fs::remove_all(at);
        std::string text = mutator.Mutate(valid);
        EXPECT_TRUE(TextFile::write(at, text));
        return text;
    }

    // After a load: the file is where it was, unchanged, or it was kept aside as it was.
    void ExpectKeptOrInPlace(const fs::path& file, const std::optional<std::string>& planted,
                             std::optional<bool> loaded) const {
        const fs::path kept = KeptCopies::CopyPath(file, 0);
        if (!planted) {
            EXPECT_NE(loaded, true) << file;
            EXPECT_NE(SafeFile::inspect(kept), SafeFile::Kind::Missing) << "not kept: " << file;
            EXPECT_FALSE(SafeFile::present(file)) << file;
            return;
        }
        if (SafeFile::present(file)) {
            EXPECT_EQ(TextFile::read(file), *planted) << "changed while loading: " << file;
        } else {
            EXPECT_NE(loaded, true) << file;
            EXPECT_EQ(TextFile::read(kept), *planted) << "not kept byte for byte: " << file;
        }
    }

    void FuzzSave(SaveData& record, const fs::path& file, const std::string& valid,
                  engine::test::ByteMutator& mutator) {
        const std::optional<std::string> planted = Plant(file, valid, mutator);
        const bool loaded = record.Load();
        ExpectKeptOrInPlace(file, planted, loaded);
        ASSERT_TRUE(record.Save()) << file;
        EXPECT_EQ(SafeFile::inspect(file), SafeFile::Kind::Regular) << file;
        EXPECT_TRUE(record.Load()) << "what the game writes, it reads back: " << file;
    }

    void FuzzPreferences(const std::string& valid, engine::test::ByteMutator& mutator) {
        const fs::path file = _data / engine::Preferences::kDefaultFileName;
        const std::optional<std::string> planted = Plant(file, valid, mutator);
        engine::Preferences prefs{engine::Storage(_data)};
        ExpectKeptOrInPlace(file, planted, std::nullopt);
        prefs.setString("AppVersion", "fuzz");
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(engine::Preferences(engine::Storage(_data)).getString("AppVersion"), "fuzz");
    }

    void FuzzJournal(const std::string& valid, engine::test::ByteMutator& mutator) {
        const fs::path file = _data / BrannicFramework::AnalyticsJournal::FILE_NAME;
        const std::optional<std::string> planted = Plant(file, valid, mutator);
        BrannicFramework::AnalyticsJournal journal;
        journal.Open(file, 4096);
        BrannicFramework::AnalyticsFields fields;
        fields.Add("step_index", 7).Add("step_type", std::string("gameplay_20"));
        for (int i = 0; i < 3; ++i) journal.RecordCustomEvent("progression_step", 0.f, fields);
        if (!planted) {
            EXPECT_EQ(journal.Written(), 0);
            fs::remove_all(file);
            return;
        }
        EXPECT_EQ(journal.Written(), 3);
        // The lines it appended are whole JSON, whatever the file held before.
        std::istringstream lines(TextFile::read(file).value_or(""));
        std::vector<std::string> all;
        for (std::string line; std::getline(lines, line);) all.push_back(line);
        ASSERT_GE(all.size(), 3u);
        for (std::size_t i = all.size() - 3; i < all.size(); ++i) {
            engine::JsonReader reader("line");
            EXPECT_TRUE(reader.parse(all[i])) << all[i];
        }
    }

    engine::test::TempDir _dir{engine::test::TempDir::memoryBase()};
    fs::path _data = _dir.path() / "data";
    fs::path _outside = _dir.path() / "outside";
    fs::path _victim = _outside / "passwd";
    engine::Engine _engine;
    engine::Storage _storage;
    SaveMaster _master;
    PlayerSave* _player = nullptr;
    UserSave* _user = nullptr;
};

TEST_F(DataDirectoryFuzzTest, MutatedFilesNeverCrashHangEscapeOrGetLost) {
    engine::test::UnprivilegedRun::Run(
        _dir.path(),
        [&] {
            // Valid files to start from, as the game writes them, with enough in them to mutate.
            _player->LevelToLoad = 12;
            _player->InventoryFamilies.push_back({BlobFamily::Rock, 40, 3, true});
            _user->SessionCount = 9;
            ASSERT_TRUE(_player->Save());
            ASSERT_TRUE(_user->Save());
            const std::string player = TextFile::read(_data / "player.save").value_or("");
            const std::string user = TextFile::read(_data / "user.save").value_or("");
            const std::string prefs = R"({"AppVersion":"1.2","Ascendo_power":3,"volume":0.5})";
            const std::string journal =
                R"({"ts":"2026-12-25T10:00:00.000Z","service":"game_analytics","event":"session_start","version":"1"})"
                "\n";

            engine::test::ByteMutator mutator(kSeed);
            engine::LogCapture quiet;  // thousands of expected error lines
            const auto start = std::chrono::steady_clock::now();
            int cases = 0;
            for (; cases < kMutations && !::testing::Test::HasFailure(); ++cases) {
                if (cases >= kMinimumMutations && std::chrono::steady_clock::now() - start > kTimeBudget)
                    break;
                switch (cases % 4) {
                    case 0:
                        FuzzSave(*_player, _data / "player.save", player, mutator);
                        break;
                    case 1:
                        FuzzSave(*_user, _data / "user.save", user, mutator);
                        break;
                    case 2:
                        FuzzPreferences(prefs, mutator);
                        break;
                    default:
                        FuzzJournal(journal, mutator);
                        break;
                }
                if (cases % 100 == 0) {
                    ExpectNothingWrittenOutside();
                    quiet.clear();
                }
                if (::testing::Test::HasFailure()) std::cout << "case " << cases << " failed\n";
            }
            ExpectNothingWrittenOutside();
            EXPECT_GE(cases, kMinimumMutations);
            // Never more kept copies than the bound, however many files broke.
            EXPECT_FALSE(
                SafeFile::present(KeptCopies::CopyPath(_data / "player.save", KeptCopies::MAX_COPIES)));
        },
        std::chrono::seconds(240));
}

}  // namespace
}  // namespace BrannicTools::Core::Save

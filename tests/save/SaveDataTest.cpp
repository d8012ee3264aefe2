/*
 * Follows the two save records from memory to JSON files and back, in the fixture's temporary data
 * directory. Saving turns a record into compact text at the path its saveConfig gives; loading
 * lays a good file over the record, while a refused one is logged, moved aside and answered with
 * defaults. Most tests work on the fixture's records and compare file text, log lines and fields.
 * The last one builds its own SaveMaster from authored JSON, where the configuration is taken from
 * the text, unlike when a save file is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "save/SerializationManager.h"

namespace BrannicTools::Core::Save {
namespace {

namespace fs = std::filesystem;
using test::SaveFixture;

// Compared as exact text, so a change to a default, a key name, the key order or the way a zero
// float is printed breaks the test. The ids 0, 1 and 3 are Fire, Water and Plant; the file name
// comes from the fixture.
constexpr const char* kDefaultPlayer =
    R"({"_version":0,"saveConfig":{"directoryMode":0,"directory":"","fileName":"player","fileExtension":"save"},)"
    R"("LevelToLoad":0,"InventoryFamilies":[{"Id":0,"Xp":0,"UpgradeLevel":1,"New":false},)"
    R"({"Id":1,"Xp":0,"UpgradeLevel":1,"New":false},{"Id":3,"Xp":0,"UpgradeLevel":1,"New":false}],)"
    R"("TeamIds":[0,1,3],"CapsuleUpgradeFtueShowed":false,"SquadFtueShowed":false,"CapsuleFillBoxAmount":0.0,)"
    R"("OpenedCapsules":0,"SoundState":true,"HapticsState":true})";

using SaveDataTest = SaveFixture;

// The records first get values other than their defaults, so the zeros seen afterwards can only
// come from LoadAll. Saving one record must not write the other's file.
TEST_F(SaveDataTest, AFreshInstallTakesTheDefaultsAndWritesNothingUntilTheFirstSave) {
    _player->LevelToLoad = 12;
    _user->SessionCount = 4;
    SaveMaster::LoadAll();

    EXPECT_EQ(_player->LevelToLoad, 0);
    EXPECT_EQ(_user->SessionCount, 0);
    EXPECT_TRUE(_user->GameOptions.HapticsEnabled);
    EXPECT_TRUE(_storage.list().empty());

    ASSERT_TRUE(_player->Save());
    EXPECT_EQ(Read(PlayerPath()), std::string(kDefaultPlayer));
    EXPECT_FALSE(fs::exists(UserPath()));
}

// The version and the configuration come first, then the record's own fields, with the date and
// the options as nested objects.
TEST_F(SaveDataTest, TheUserSaveIsCompactJsonInDeclarationOrder) {
    _user->SetVersion(3);
    _user->SessionCount = 2;
    _user->LastTimePlayed.sDate = "3/14/2025 9:05:07 PM";
    _user->GameOptions.IsMusicMuted = true;
    ASSERT_TRUE(_user->Save());
    EXPECT_EQ(
        Read(UserPath()),
        std::string(
            R"({"_version":3,"saveConfig":{"directoryMode":0,"directory":"","fileName":"user",)"
            R"("fileExtension":"save"},"SessionCount":2,"LastTimePlayed":{"sDate":"3/14/2025 9:05:07 PM"},)"
            R"("GameOptions":{"IsSoundMuted":false,"IsMusicMuted":true,"HapticsEnabled":true}})"));
}

// 0.3f has no exact binary form, so the file must hold the short text 0.3 rather than a widened
// 0.30000001, and reading that text must give the same float back.
TEST_F(SaveDataTest, SavedValuesComeBackAndTheVersionIsCarriedThrough) {
    _player->SetVersion(7);
    _player->LevelToLoad = 5;
    _player->TeamIds = {BlobFamily::Ice, BlobFamily::Bomb, BlobFamily::Fire};
    _player->CapsuleFillBoxAmount = 0.3f;
    _player->InventoryFamilies.push_back({BlobFamily::Rock, 40, 3, true});
    ASSERT_TRUE(_player->Save());

    PlayerSave loaded;
    // The path is built from the configuration, so a fresh record needs the same one before it can
    // find the file.
    loaded.saveConfig = _player->saveConfig;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.Version(), 7);
    EXPECT_EQ(loaded.LevelToLoad, 5);
    EXPECT_EQ(loaded.TeamIds, _player->TeamIds);
    EXPECT_EQ(loaded.CapsuleFillBoxAmount, 0.3f);
    EXPECT_EQ(loaded.InventoryFamilies, _player->InventoryFamilies);
    EXPECT_NE(Read(PlayerPath())->find("\"CapsuleFillBoxAmount\":0.3,"), std::string::npos);
}

// A good file only overwrites the keys it has, so the level stays 9, whereas a missing or refused
// file sets it back to 0. An unknown key is skipped with everything nested in it.
TEST_F(SaveDataTest, MissingKeysKeepTheAuthoredValuesAndUnknownKeysAreIgnored) {
    _player->LevelToLoad = 9;  // as the asset authored it
    Write(PlayerPath(), R"({"SoundState":false,"Unknown":{"deep":[1,2]},"OpenedCapsules":2})");
    ASSERT_TRUE(_player->Load());
    EXPECT_EQ(_player->LevelToLoad, 9);
    EXPECT_FALSE(_player->SoundState);
    EXPECT_EQ(_player->OpenedCapsules, 2);
}

// The text stops after a comma. Both the file and the record say level 4, so the 0 afterwards
// proves a reset and not a half-finished read.
TEST_F(SaveDataTest, AnUnparsableFileIsLoggedKeptAsideAndTheRecordTakesItsDefaults) {
    const std::string broken = R"({"LevelToLoad":4,)";
    Write(PlayerPath(), broken);
    _player->LevelToLoad = 4;
    engine::LogCapture log;

    EXPECT_FALSE(_player->Load());
    EXPECT_TRUE(log.contains("[Save] Error, fail to load file at " + PlayerPath().string()));
    EXPECT_EQ(_player->LevelToLoad, 0);
    EXPECT_EQ(Read(fs::path(PlayerPath().string() + ".corrupt")), broken);

    // The refused file has left the path, so a plain save works again and must not touch the copy.
    ASSERT_TRUE(_player->Save());
    EXPECT_EQ(Read(fs::path(PlayerPath().string() + ".corrupt")), broken)
        << "the next save keeps the old copy";
}

// Values are checked for range and shape as well as type: a team needs three known families and an
// upgrade level starts at 1. 238609295 times 9 is 2147483655, just past the largest 32-bit int,
// 2147483647, while one level less still fits.
TEST_F(SaveDataTest, WrongTypesAndValuesOutOfRangeMakeTheFileUnreadable) {
    // Each field is preceded by good values, which must not survive the refusal either.
    const char* fields[] = {
        R"("LevelToLoad":"3")",
        R"("LevelToLoad":1e300)",
        R"("LevelToLoad":-1)",
        R"("LevelToLoad":2.5)",
        R"("LevelToLoad":238609295)",   // nine analytics steps a level would overflow an int
        R"("LevelToLoad":2147483647)",  // the level shown is one more
        R"("CapsuleFillBoxAmount":1e300)",
        R"("CapsuleFillBoxAmount":-0.5)",
        R"("TeamIds":[0,1])",
        R"("TeamIds":[0,1,8])",
        R"("InventoryFamilies":[{"Id":0,"UpgradeLevel":0}])",
        R"("InventoryFamilies":{"Id":0})",
        R"("SoundState":1)",
        R"("saveConfig":{"fileName":7})",
    };
    std::vector<std::string> files;
    // The bad field goes last, as in {"_version":99,"OpenedCapsules":5,"LevelToLoad":-1}, so a
    // reader that applied fields as it went would already have taken the 99 and the 5.
    for (const char* field : fields)
        files.push_back(std::string(R"({"_version":99,"OpenedCapsules":5,)") + field + "}");
    // Valid JSON whose root is no object, an empty file, and an object holding NaN, which JSON has
    // no literal for.
    for (const char* notAnObject : {"[1,2,3]", "\"text\"", "", "{\"LevelToLoad\":NaN}"})
        files.push_back(notAnObject);

    for (const std::string& text : files) {
        // Set again in each round, because the refusal before has put the level back to 0 and the
        // check below would then prove nothing.
        _player->SetVersion(2);
        _player->LevelToLoad = 6;
        Write(PlayerPath(), text);
        engine::LogCapture log;
        EXPECT_FALSE(_player->Load()) << text;
        EXPECT_TRUE(log.contains("[Save] Error, fail to load file at " + PlayerPath().string())) << text;
        EXPECT_EQ(_player->LevelToLoad, 0) << text;
        EXPECT_EQ(_player->OpenedCapsules, 0) << text;
        // The version is treated unlike the data fields: it keeps the 2 from before the load,
        // neither reset to a default nor taken from the file's 99.
        EXPECT_EQ(_player->Version(), 2) << "nothing of a refused file stays: " << text;
        // Earlier rounds left their copies as well; this name has to hold the text of the current
        // round.
        EXPECT_EQ(Read(PlayerPath().string() + ".corrupt"), text);
        EXPECT_FALSE(fs::exists(PlayerPath()));
    }
}

TEST_F(SaveDataTest, AValueThatCannotBeJsonIsNotSavedAndTheOldFileStays) {
    ASSERT_TRUE(_player->Save());
    const auto before = Read(PlayerPath());
    // JSON cannot express NaN, so the save has to fail before the file on disk is replaced.
    _player->CapsuleFillBoxAmount = std::numeric_limits<float>::quiet_NaN();
    engine::LogCapture log;
    EXPECT_FALSE(_player->Save());
    EXPECT_TRUE(log.contains("[Save] Error, fail to write file at " + PlayerPath().string()));
    EXPECT_EQ(Read(PlayerPath()), before);
}

TEST_F(SaveDataTest, AFailedWriteIsReportedWithThePathAndLeavesTheOldFile) {
    // A directory where the file belongs: the final rename cannot replace it.
    fs::create_directories(UserPath());
    engine::LogCapture log;
    EXPECT_FALSE(_user->Save());
    EXPECT_TRUE(log.contains("[Save] Error, fail to write file at " + UserPath().string()));
    EXPECT_TRUE(fs::is_directory(UserPath()));
}

// A default configuration gives mySave.save directly in the data directory, and a relative
// directory is joined to that root, with missing levels created on saving.
TEST_F(SaveDataTest, FilePathsFollowTheConfigurationAndMissingDirectoriesAreCreated) {
    EXPECT_EQ(FileConfiguration{}.GetFilePath(), _dir.path() / "mySave.save");

    _player->saveConfig.directory = "slots/one";
    ASSERT_TRUE(_player->Save());
    EXPECT_TRUE(fs::is_regular_file(_dir.path() / "slots/one/player.save"));

    const fs::path absolute = _dir.path() / "elsewhere";
    // With FullPath the directory is used as given and not joined to the data directory. It still
    // lies in the temporary directory, so the test cleans up after itself.
    _user->saveConfig = {FileConfiguration::DirectoryMode::FullPath, absolute.string(), "u", "json"};
    ASSERT_TRUE(_user->Save());
    EXPECT_TRUE(fs::is_regular_file(absolute / "u.json"));
}

// The saveConfig in a save file must have the right types but its values are dropped, so
// SessionCount becomes 3 while the path stays the same. Were the values kept, the next save would
// go to evil.txt in the other directory.
TEST_F(SaveDataTest, AConfigurationReadFromTheFileNeverRedirectsTheWrite) {
    const fs::path elsewhere = _dir.path() / "elsewhere";
    Write(UserPath(), R"({"saveConfig":{"directoryMode":1,"directory":")" + elsewhere.string() +
                          R"(","fileName":"evil","fileExtension":"txt"},"SessionCount":3})");
    ASSERT_TRUE(_user->Load());
    EXPECT_EQ(_user->SessionCount, 3);
    ASSERT_TRUE(_user->Save());

    EXPECT_FALSE(fs::exists(elsewhere));
    const auto text = Read(UserPath());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("saveConfig":{"directoryMode":0,"directory":"","fileName":"user")"),
              std::string::npos)
        << "the authored configuration is written back";
}

TEST_F(SaveDataTest, LoadingCleansUpTemporariesOfAnInterruptedWrite) {
    // pid 0x7fffffff is never a live process.
    const fs::path stale = UserPath().string() + ".tmp-2147483647";
    Write(stale, "{\"SessionCount\":");
    // Gives Load a good file to read, so its success and the cleanup are checked together.
    ASSERT_TRUE(_user->Save());
    ASSERT_TRUE(_user->Load());
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(SaveDataTest, DeleteRemovesTheFile) {
    ASSERT_TRUE(_user->Save());
    _user->Delete();
    EXPECT_FALSE(fs::exists(UserPath()));
    _user->Delete();  // nothing to delete is fine
}

// Increment takes the path itself while it is free, then puts a number before the extension:
// copy.save, then copy (1).save. Ignore writes nothing when the file exists, and reports the path.
TEST_F(SaveDataTest, ResolveModesOtherThanReplace) {
    using Mode = SerializationManager::ExistingFileResolveMode;
    const fs::path path = _dir.path() / "copy.save";
    ASSERT_TRUE(SerializationManager::SaveToJson(*_user, path, Mode::Increment));
    ASSERT_TRUE(SerializationManager::SaveToJson(*_user, path, Mode::Increment));
    EXPECT_TRUE(fs::exists(_dir.path() / "copy (1).save"));

    engine::LogCapture log;
    EXPECT_FALSE(SerializationManager::SaveToJson(*_user, path, Mode::Ignore));
    EXPECT_TRUE(log.contains("[Save] Error, can not solve conflict with file path name " + path.string()));
}

// Never added to the registry; its own TYPE_NAME is what the message about a missing save prints.
class OtherSave : public PlayerSave {
  public:
    static constexpr const char* TYPE_NAME = "OtherSave";
};

// GetSave returns the registry's own object rather than a copy, which is why the pointers equal
// the fixture's. A class that is not listed gives nullptr and a log line.
TEST_F(SaveDataTest, GetSaveFindsTheExactClassOnceAndReportsMissingOnes) {
    EXPECT_EQ(SaveMaster::GetSave<PlayerSave>(), _player);
    EXPECT_EQ(SaveMaster::GetSave<UserSave>(), _user);
    engine::LogCapture log;
    EXPECT_EQ(SaveMaster::GetSave<OtherSave>(), nullptr) << "a subclass of a listed record does not match";
    EXPECT_TRUE(log.contains("Missing save OtherSave"));
}

// An unknown type is logged and skipped without making the reader fail, so three entries give two
// records and UserSave, third in the array, ends up at index 1.
TEST(SaveMasterTest, ReadsItsRecordsFromTheAuthoredAsset) {
    engine::JsonReader reader("SaveMaster.json");
    ASSERT_TRUE(reader.parse(R"({"_saves":[
        {"type":"PlayerSave","_version":4,"LevelToLoad":2,
         "saveConfig":{"directoryMode":0,"directory":"p","fileName":"pp","fileExtension":"dat"}},
        {"type":"NoSuchSave"},
        {"type":"UserSave"}]})"));
    SaveMaster master;
    engine::LogCapture log;
    auto root = reader.root();
    master.Read(root);
    EXPECT_TRUE(reader.ok()) << reader.errorText();
    ASSERT_EQ(master.Saves().size(), 2u);
    EXPECT_TRUE(log.contains("NoSuchSave"));

    const auto* player = dynamic_cast<const PlayerSave*>(master.Saves()[0].get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Version(), 4);
    EXPECT_EQ(player->LevelToLoad, 2);
    EXPECT_EQ(player->saveConfig.directory, "p") << "an authored record says where its file lives";
    EXPECT_EQ(player->saveConfig.fileExtension, "dat");
    EXPECT_NE(dynamic_cast<const UserSave*>(master.Saves()[1].get()), nullptr);
}

}  // namespace
}  // namespace BrannicTools::Core::Save

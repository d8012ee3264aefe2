/*
 * Checks that booting the game counts one session and writes it to disk, first inside the test
 * process and then by running the real executable as a child process. In process, Startup::run
 * gets an engine with its services, and the first frame does the actual boot. The count is read
 * back from the save object, the JSON report or the user.save file. Data goes to a temporary
 * directory, so a test starts without saves.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/AppVersion.h"
#include "core/BuildSetting.h"
#include "core/Device.h"
#include "engine/core/Engine.h"
#include "engine/io/JsonReader.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"
#include "engine/ui/EventSystem.h"
#include "framework/Bootstrapper.h"
#include "framework/FrameworkSequence.h"
#include "framework/FrameworkSettings.h"
#include "framework/Startup.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"
#include "save/UserTracker.h"

namespace BrannicFramework {
namespace {

namespace fs = std::filesystem;
using namespace BrannicTools::Core;

// A run of the framework over the shipped assets, as the application does it, without a window.
class StartupTest : public ::testing::Test {
  protected:
    StartupTest()
        : _storage(_dir.path()), _preferences(_storage), _resources(engine::Resources::sourceAssetsDir()) {
        engine::EngineConfig config;
        config.headless = true;
        _engine = std::make_unique<engine::Engine>(config);
        // The engine receives plain pointers to the fixture's members, so those must outlive it.
        _engine->services().provide(&_storage);
        _engine->services().provide(&_preferences);
        _engine->services().provide(&_resources);
    }
    ~StartupTest() override {
        // The engine goes first, while the services it points to still exist. The current sequence
        // and the bootstrapper's run state are static and would otherwise carry over into the next
        // test.
        _engine.reset();
        FrameworkSequence::SetLastSequence(nullptr);
        Bootstrapper::ResetRun();
    }

    // Declaration order matters: the storage is opened on the directory's path and the preferences
    // on the storage, so each has to be constructed after the one it uses.
    engine::test::TempDir _dir;
    engine::Storage _storage;
    engine::Preferences _preferences;
    engine::Resources _resources;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(StartupTest, TheFirstFrameBootsTheGameAndCountsTheSession) {
    ASSERT_TRUE(Startup::run(*_engine));
    EXPECT_NE(AppVersion::Instance(), nullptr);
    EXPECT_NE(Device::Instance(), nullptr);
    ASSERT_NE(FrameworkSettings::Instance(), nullptr);
    ASSERT_NE(Save::SaveMaster::Instance(), nullptr);
    ASSERT_NE(BuildSetting::Instance(), nullptr);
    EXPECT_EQ(BuildSetting::Instance()->BuildType(), BuildSetting::BuildTypes::SoftLaunch);
    EXPECT_EQ(Bootstrapper::PlayerContext().StartingScene, "Start");
    EXPECT_FALSE(fs::exists(_dir.path() / "user.save")) << "nothing boots before the start scene starts";

    // Startup::run has only prepared the singletons and the context. The start scene comes alive
    // in this frame, and with it the session count and user.save.
    _engine->frame(1.f / 60.f);
    EXPECT_EQ(_engine->scenes().activeScene()->name(), "Start");
    EXPECT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_NE(Save::UserTracker::Instance(), nullptr) << "the module of this build is instantiated";
    const Save::UserSave* user = Save::SaveMaster::GetSave<Save::UserSave>();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->SessionCount, 1);
    EXPECT_TRUE(fs::exists(_dir.path() / "user.save"));
    EXPECT_FALSE(fs::exists(_dir.path() / "player.save")) << "nothing changed the player's progress";

    engine::JsonWriter writer;
    auto root = writer.root();
    Startup::WriteReport(root);
    // Comparing the whole text fixes the key names and their order as well as the values.
    EXPECT_EQ(writer.dump(), R"({"session_count":1,"level_to_load":0})");
}

TEST_F(StartupTest, ASecondRunInTheSameProcessIsANewSession) {
    ASSERT_TRUE(Startup::run(*_engine));
    _engine->frame(1.f / 60.f);
    // The old engine goes first: engines restore the one that was current when they were made.
    _engine.reset();
    _engine = std::make_unique<engine::Engine>();
    // The same storage is handed over again, so the second run finds the user.save of the first
    // and counts on from 1 to 2. Nothing resets the bootstrapper in between, so Startup has to
    // cope with static state left by the first run.
    _engine->services().provide(&_storage);
    _engine->services().provide(&_resources);
    ASSERT_TRUE(Startup::run(*_engine));
    _engine->frame(1.f / 60.f);
    EXPECT_EQ(Save::SaveMaster::GetSave<Save::UserSave>()->SessionCount, 2);
}

// Runs the real executable headless, past the one-second splash after which the session is counted; its exit
// code, or -1 when it could not be run.
int RunGame(const fs::path& dataDir, const fs::path& report) {
    // The single quotes keep spaces in the paths intact for the shell; a path must not contain a
    // single quote itself.
    const std::string command = std::string(BLOBSIEGE_EXE) + " --headless --frames 30 --data-dir '" +
                                dataDir.string() + "' --report '" + report.string() + "' >/dev/null 2>&1";
    // std::system returns a wait status, not an exit code. The -1 lies outside the range 0 to 255,
    // so it cannot be mistaken for a real code; an executable the shell cannot find gives 127,
    // which the caller's comparison with 0 rejects too.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StartupProcessTest, EachHeadlessRunCountsOneSessionInTheDataDirectory) {
    engine::test::TempDir dir;
    // Only the name is made here; creating the directory is left to the game.
    const fs::path data = dir.path() / "data";
    const fs::path report = dir.path() / "report.json";
    // Both runs share one data directory and one report path, so the second must read the 1 saved
    // by the first and leave 2 in both files.
    for (int session = 1; session <= 2; ++session) {
        ASSERT_EQ(RunGame(data, report), 0) << "run " << session;

        const auto save = engine::TextFile::read(data / "user.save");
        ASSERT_TRUE(save) << "run " << session;
        engine::JsonReader saveReader("user.save");
        ASSERT_TRUE(saveReader.parse(*save));
        int sessions = 0;
        auto saveRoot = saveReader.root();
        saveRoot.read("SessionCount", sessions);
        EXPECT_EQ(sessions, session);

        const auto text = engine::TextFile::read(report);
        ASSERT_TRUE(text);
        engine::JsonReader reportReader("report");
        ASSERT_TRUE(reportReader.parse(*text));
        // Neither check accepts -1, so a read that stores nothing cannot pass for a correct value.
        int reported = -1, level = -1;
        auto reportRoot = reportReader.root();
        EXPECT_TRUE(reportRoot.read("session_count", reported));
        EXPECT_TRUE(reportRoot.read("level_to_load", level));
        EXPECT_EQ(reported, session);
        EXPECT_EQ(level, 0);
    }
}

}  // namespace
}  // namespace BrannicFramework

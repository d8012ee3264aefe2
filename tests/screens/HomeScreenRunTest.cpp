#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/JsonReader.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"

namespace Game::UI {
namespace {

namespace fs = std::filesystem;

// A small window keeps the drawing of every frame cheap; the touches are fractions of the window anyway.
constexpr const char* kWindow = "--width 180 --height 320";
// The frame by which the home screen has opened and settled on its home tab.
constexpr int kHomeSettledFrame = 150;
// Fractions of the window from its top-left corner.
constexpr const char* kHomeTab = "0.29 0.92";
constexpr const char* kGear = "0.9 0.14";
constexpr const char* kSoundToggle = "0.9 0.22";
constexpr const char* kHapticsToggle = "0.9 0.295";

struct Report {
    int exitCode = -1;
    std::string state;
    int levelToLoad = -1;
    bool homeScreen = false;
    bool sound = false;
    bool haptics = false;
};

// Runs the real executable headless over `data` with a touch script, and reads what it reported at the end.
Report RunGame(const fs::path& dir, const std::string& args, const std::string& script) {
    const fs::path input = dir / "input.txt";
    const fs::path report = dir / "report.json";
    std::ofstream(input) << script;
    // Appended piecewise: g++ 12 misreads chained string + temporaries as out-of-bounds copies.
    std::string command = BLOBSIEGE_EXE;
    command.append(" --headless ").append(kWindow).append(" --data-dir '").append((dir / "data").string());
    command.append("' --input '").append(input.string()).append("' --report '").append(report.string());
    command.append("' ").append(args).append(" >/dev/null 2>&1");
    const int status = std::system(command.c_str());
    Report result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto text = engine::TextFile::read(report);
    if (!text) return result;
    engine::JsonReader reader("report");
    if (!reader.parse(*text)) return result;
    auto root = reader.root();
    root.read("state", result.state);
    root.read("level_to_load", result.levelToLoad);
    root.read("home_screen", result.homeScreen);
    root.read("sound", result.sound);
    root.read("haptics", result.haptics);
    return result;
}

std::string Frames(int count) {
    return "--frames " + std::to_string(count);
}

std::string Tap(int frame, const char* where) {
    return std::to_string(frame) + " down " + where + "\n" + std::to_string(frame + 2) + " up " + where +
           "\n";
}

// A throw from the throwing line at a fraction x of the width: down, a short hold, release.
std::string Throw(int frame, float x) {
    const std::string at = std::to_string(x) + " 0.85";
    return std::to_string(frame) + " down " + at + "\n" + std::to_string(frame + 2) + " move " + at + "\n" +
           std::to_string(frame + 4) + " up " + at + "\n";
}

// The player save of a player who has reached the fourth level and plays one family in all three squad
// places: every pair of blobs that meets merges, so a fixed script can carve the whole enemy.
void PrepareSave(const fs::path& data) {
    fs::create_directories(data);
    std::ofstream(data / "player.save")
        << R"({"_version":1,"LevelToLoad":3,)"
        << R"("InventoryFamilies":[{"Id":0,"Xp":0,"UpgradeLevel":1,"New":false},)"
        << R"({"Id":1,"Xp":0,"UpgradeLevel":1,"New":false},{"Id":3,"Xp":0,"UpgradeLevel":1,"New":false}],)"
        << R"("TeamIds":[0,0,0],"CapsuleUpgradeFtueShowed":true,"SquadFtueShowed":false,)"
        << R"("CapsuleFillBoxAmount":0.0,"OpenedCapsules":0,"SoundState":true,"HapticsState":true})";
}

TEST(HomeScreenRunTest, FromTheHomeScreenATapOnTheHomeTabStartsPlayAndTheLevelIsWon) {
    engine::test::TempDir dir;
    PrepareSave(dir.path() / "data");
    const Report waiting = RunGame(dir.path(), Frames(kHomeSettledFrame), "");
    ASSERT_EQ(waiting.exitCode, 0);
    EXPECT_EQ(waiting.state, "menu");
    EXPECT_TRUE(waiting.homeScreen);

    // The throws follow the slowly turning enemy: each lands where the previous blob has been carried, a
    // little left of the middle, soon enough after it to meet it. Tuned to the level's physics: when those
    // change, search the aims again (headless runs repeat exactly).
    constexpr std::array<float, 15> kAims = {0.253f, 0.222f, 0.252f, 0.279f, 0.272f, 0.262f, 0.236f, 0.242f,
                                             0.230f, 0.267f, 0.252f, 0.267f, 0.240f, 0.234f, 0.269f};
    constexpr int kFirstThrow = 240;
    constexpr int kThrowEvery = 37;
    std::string script = Tap(kHomeSettledFrame, kHomeTab);
    for (std::size_t k = 0; k < kAims.size(); ++k)
        script += Throw(kFirstThrow + static_cast<int>(k) * kThrowEvery, kAims[k]);
    const Report played = RunGame(dir.path(), Frames(900), script);
    ASSERT_EQ(played.exitCode, 0);
    EXPECT_FALSE(played.homeScreen);
    EXPECT_EQ(played.state, "won");
    EXPECT_EQ(played.levelToLoad, 4) << "the won level is saved";
}

TEST(HomeScreenRunTest, SoundAndHapticsSwitchedOffStayOffInTheNextRun) {
    engine::test::TempDir dir;
    const int open = kHomeSettledFrame;
    // The banner slides open in half a second; then both switches are tapped.
    const std::string script =
        Tap(open, kGear) + Tap(open + 40, kSoundToggle) + Tap(open + 50, kHapticsToggle);
    const Report first = RunGame(dir.path(), "--level 3 " + Frames(open + 60), script);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_FALSE(first.sound);
    EXPECT_FALSE(first.haptics);

    const Report second = RunGame(dir.path(), Frames(kHomeSettledFrame), "");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.homeScreen);
    EXPECT_FALSE(second.sound) << "restored from the save at start";
    EXPECT_FALSE(second.haptics);
}

}  // namespace
}  // namespace Game::UI

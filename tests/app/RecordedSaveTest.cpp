// A play recorded over a save with progress carries that save: its replay starts from it, in a data directory
// of its own, and ends as the recorded play did, while the player's own save is left as it was. A damaged
// copy of the save is refused in one line with exit 2, as a save file that loading refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "engine/io/TextFile.h"
#include "tests/app/ReplayExpectation.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::ReplayExpectation;

// Level 4 unlocked, Fire upgraded twice, Electric owned and in the squad instead of Water, the tutorials of
// the squad and the capsule upgrade done, sound and haptics off.
constexpr const char* kProgressedPlayer =
    R"({"_version":1,"LevelToLoad":3,"InventoryFamilies":[{"Id":0,"Xp":12,"UpgradeLevel":3,"New":false},)"
    R"({"Id":1,"Xp":0,"UpgradeLevel":1,"New":false},{"Id":3,"Xp":0,"UpgradeLevel":1,"New":false},)"
    R"({"Id":4,"Xp":5,"UpgradeLevel":2,"New":false}],"TeamIds":[0,4,3],"CapsuleUpgradeFtueShowed":true,)"
    R"("SquadFtueShowed":true,"CapsuleFillBoxAmount":0.5,"OpenedCapsules":2,"SoundState":false,"HapticsState":false})";
constexpr const char* kProgressedUser =
    R"({"_version":1,"SessionCount":7,"LastTimePlayed":{"sDate":"12/20/2026 3:00:00 PM"},)"
    R"("GameOptions":{"IsSoundMuted":true,"IsMusicMuted":true,"HapticsEnabled":false}})";

// Long enough for the squad's blobs to have carved the enemy differently from a fresh save's.
constexpr int kFrames = 900;

// The player's per-user data directory, moved into a temporary folder for the test's lifetime: a replay that
// wrote into the real one would show there, and the machine's own is never touched.
class MovedHome {
  public:
    explicit MovedHome(const fs::path& home) {
        if (const char* previous = std::getenv("XDG_DATA_HOME")) _previous = previous;
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~MovedHome() {
        if (_previous) {
            ::setenv("XDG_DATA_HOME", _previous->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    MovedHome(const MovedHome&) = delete;
    MovedHome& operator=(const MovedHome&) = delete;

  private:
    std::optional<std::string> _previous;
};

class RecordedSaveTest : public ::testing::Test {
  protected:
    // One recording for the suite: the committed home-screen play replayed over the progressed save,
    // recorded.
    static void SetUpTestSuite() {
        _dir = std::make_unique<engine::test::TempDir>();
        const fs::path data = _dir->path() / "recorded-data";
        fs::create_directories(data);
        ASSERT_TRUE(engine::TextFile::write(data / "player.save", kProgressedPlayer));
        ASSERT_TRUE(engine::TextFile::write(data / "user.save", kProgressedUser));
        AppOptions options = ReplayExpectation::ReplayOptions(_dir->path() / "recorded");
        options.dataDir = data.string();
        options.input = (ReplayExpectation::CommittedDir() / "home-level-won.replay").string();
        options.record = Recording().string();
        options.frames = kFrames;
        options.given.insert("frames");
        ASSERT_EQ(Application(options).Run(), 0);
        const auto report = engine::TextFile::read(options.report);
        ASSERT_TRUE(report);
        _recorded = ReplayExpectation::Parse(*report);
    }
    static void TearDownTestSuite() { _dir.reset(); }

    static fs::path Recording() { return _dir->path() / "over-progress.replay"; }

    // Replays the file into dir, without --data-dir unless one is given; the exit code and, after a run that
    // played, how it ended.
    static std::pair<int, std::optional<ReplayExpectation>> Replay(
        const fs::path& file, const fs::path& dir, std::optional<fs::path> dataDir = std::nullopt) {
        AppOptions options = ReplayExpectation::ReplayOptions(dir);
        options.input = file.string();
        options.dataDir = dataDir ? dataDir->string() : std::string();
        if (!dataDir) options.given.erase("data-dir");
        const int code = Application(options).Run();
        const auto report = engine::TextFile::read(options.report);
        return {code, report ? ReplayExpectation::Parse(*report) : std::nullopt};
    }

    static inline std::unique_ptr<engine::test::TempDir> _dir;
    static inline std::optional<ReplayExpectation> _recorded;
};

TEST_F(RecordedSaveTest, APlayOverAProgressedSaveReplaysToTheSameEndAndOnlyWithItsSave) {
    ASSERT_TRUE(_recorded);
    const auto text = engine::TextFile::read(Recording());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\n#save PlayerSave {"), std::string::npos);
    EXPECT_NE(text->find(R"("TeamIds":[0,4,3])"), std::string::npos);
    EXPECT_NE(text->find("\n#save UserSave {"), std::string::npos);

    engine::test::TempDir run;
    const auto [code, replayed] = Replay(Recording(), run.path() / "with-save");
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(replayed);
    const auto difference = _recorded->FirstDifference(*replayed);
    EXPECT_FALSE(difference) << *difference;
    EXPECT_EQ(replayed->levelToLoad, 3);

    // The same touches on a fresh save go otherwise: the copy is what makes the replay exact.
    std::string withoutSave;
    for (std::size_t at = 0; at < text->size();) {
        const std::size_t end = std::min(text->find('\n', at), text->size() - 1) + 1;
        if (text->compare(at, 6, "#save ") != 0) withoutSave += text->substr(at, end - at);
        at = end;
    }
    ASSERT_TRUE(engine::TextFile::write(run.path() / "without-save.replay", withoutSave));
    const auto [freshCode, fresh] = Replay(run.path() / "without-save.replay", run.path() / "fresh");
    ASSERT_EQ(freshCode, 0);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(_recorded->FirstDifference(*fresh));
}

TEST_F(RecordedSaveTest, ReplayingLeavesThePlayersOwnSaveAlone) {
    engine::test::TempDir home;
    const MovedHome moved(home.path());
    const fs::path own = engine::Storage::defaultDataDir();
    ASSERT_EQ(own.string().rfind(home.path().string(), 0), 0u) << own;
    const std::string ownPlayer = R"({"_version":1,"LevelToLoad":9,"TeamIds":[0,1,3]})";
    ASSERT_TRUE(engine::TextFile::write(own / "player.save", ownPlayer));

    engine::test::TempDir run;
    const auto [code, replayed] = Replay(Recording(), run.path());
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(replayed);
    EXPECT_FALSE(_recorded->FirstDifference(*replayed)) << "the replay did not start from its own save";
    EXPECT_EQ(engine::TextFile::read(own / "player.save"), ownPlayer);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "the replay wrote into the player's data directory";

    // A data directory that holds files is not overwritten with the recording's save either.
    const fs::path recordedData = _dir->path() / "recorded-data";
    const auto before = engine::TextFile::read(recordedData / "player.save");
    EXPECT_EQ(Replay(Recording(), run.path() / "into-saves", recordedData).first, 2);
    EXPECT_EQ(engine::TextFile::read(recordedData / "player.save"), before);
}

// Recording a play that names no level starts it where the save stands, and says so in the header, instead
// of sending the player back to the first level.
TEST_F(RecordedSaveTest, ARecordingWithoutALevelStartsWhereTheSaveStands) {
    engine::test::TempDir run;
    const fs::path data = run.path() / "data";
    fs::create_directories(data);
    ASSERT_TRUE(engine::TextFile::write(data / "player.save", kProgressedPlayer));
    AppOptions options = ReplayExpectation::ReplayOptions(run.path());
    options.dataDir = data.string();
    options.frames = 3;
    options.record = (run.path() / "short.replay").string();
    ASSERT_EQ(Application(options).Run(), 0);
    const auto text = engine::TextFile::read(options.record);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(" level=3 "), std::string::npos) << text->substr(0, text->find('\n'));
    const auto report = engine::TextFile::read(options.report);
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("\"level_to_load\":3"), std::string::npos);
}

struct Damage {
    const char* name;
    const char* from;
    const char* to;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedRecordedSave : public RecordedSaveTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordedSave, IsRefusedInOneLineWithExitTwoBeforeAnythingPlays) {
    auto text = engine::TextFile::read(Recording());
    ASSERT_TRUE(text);
    const std::size_t at = text->find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    text->replace(at, std::string(GetParam().from).size(), GetParam().to);
    engine::test::TempDir run;
    ASSERT_TRUE(engine::TextFile::write(run.path() / "damaged.replay", *text));

    engine::LogCapture log;
    const auto [code, replayed] = Replay(run.path() / "damaged.replay", run.path());
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(replayed) << "a refused replay must play nothing";
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.contains("cannot replay")) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecordedSave,
                         ::testing::Values(Damage{"OutOfRange", R"("LevelToLoad":3)", R"("LevelToLoad":-7)"},
                                           Damage{"WrongType", R"("TeamIds":[0,4,3])", R"("TeamIds":"all")"},
                                           Damage{"NotJson", R"("SessionCount":7,)", R"("SessionCount":7)"},
                                           Damage{"UnknownRecord", "#save UserSave", "#save CheatSave"},
                                           Damage{"RecordTwice", "#save UserSave", "#save PlayerSave"},
                                           Damage{"NoJson", "#save UserSave {", "#save UserSave ["}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app

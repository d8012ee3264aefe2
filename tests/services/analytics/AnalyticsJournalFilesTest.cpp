/*
 * Opens the analytics journal on files in a bad state and checks that it neither harms other files
 * nor grows without bound. The cases are a foreign object in the journal's place, a backup name
 * that cannot be taken, and a last line cut short. The test prepares the disk first, then opens
 * the journal, records events and reads the files back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"
#include "engine/io/UnprivilegedRun.h"
#include "services/analytics/AnalyticsFields.h"
#include "services/analytics/AnalyticsJournal.h"

namespace BrannicFramework {
namespace {

namespace fs = std::filesystem;

class AnalyticsJournalFilesTest : public ::testing::Test {
  protected:
    // Puts a file with known content outside the journal's path, to show whether a write went
    // through a link. EXPECT is used because ASSERT returns from its function, which a constructor
    // does not allow.
    AnalyticsJournalFilesTest() {
        fs::create_directories(_outside);
        EXPECT_TRUE(engine::TextFile::write(_victim, "system\n"));
    }

    engine::test::TempDir _dir;
    // These paths are built from one another in declaration order, so _dir has to come first and
    // _victim after _outside.
    fs::path _file = _dir.path() / AnalyticsJournal::FILE_NAME;
    fs::path _outside = _dir.path() / "outside";
    fs::path _victim = _outside / "passwd";
};

// Whatever stands in the journal's place, nothing is written through it, the run does not wait on it, and
// one line says the journal is off.
TEST_F(AnalyticsJournalFilesTest, ALinkOrAFifoInItsPlaceTurnsTheJournalOff) {
    // Each plant puts one object at the journal's path. Following the dangling link would create
    // outside/created, and opening a FIFO for writing normally blocks until a reader appears.
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a link to a system file", [&] { fs::create_symlink(_victim, _file); }},
        {"a dangling link", [&] { fs::create_symlink(_outside / "created", _file); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(_file.c_str(), 0644), 0); }},
        {"a directory", [&] { fs::create_directory(_file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself and not its target, so the victim file survives from case to
        // case. In the first round there is nothing to remove, which is no error.
        fs::remove(_file);
        c.plant();
        engine::test::UnprivilegedRun::Run(_dir.path(), [&] {
            engine::LogCapture log;
            AnalyticsJournal journal;
            journal.Open(_file);
            for (int i = 0; i < 3; ++i) journal.RecordSessionStart("1.0");
            EXPECT_EQ(journal.Written(), 0);
            EXPECT_FALSE(journal.IsOpen());
            EXPECT_EQ(log.count("analytics are not recorded in this run"), 1);
            EXPECT_EQ(engine::TextFile::read(_victim), "system\n");
            EXPECT_FALSE(fs::exists(_outside / "created"));
        });
    }
}

TEST_F(AnalyticsJournalFilesTest, AJournalThatCannotRotateSaysSoAndStaysBounded) {
    // A directory in the backup's place: the rename fails.
    fs::create_directories(_dir.path() / AnalyticsJournal::ROTATED_FILE_NAME / "in-the-way");
    AnalyticsJournal journal;
    journal.Open(_file, 600);
    engine::LogCapture log;
    AnalyticsFields fields;
    fields.Add("padding", std::string(100, 'x'));
    // The padding alone comes to 2000 bytes against a limit of 600, so the limit is reached
    // several times. All 20 events must still count as written.
    for (int i = 0; i < 20; ++i) journal.RecordCustomEvent("e", 0.f, fields);
    EXPECT_EQ(journal.Written(), 20);
    EXPECT_TRUE(log.contains("[Analytics] cannot rotate " + _file.string()));
    EXPECT_LE(fs::file_size(_file), 600u);
}

// A run cut off in the middle of a line leaves it torn; the next event still gets a whole line.
TEST_F(AnalyticsJournalFilesTest, AnEventAfterATornLineStartsALineOfItsOwn) {
    ASSERT_TRUE(engine::TextFile::write(_file, "{\"ts\":\"2026-12-25T10:00:00.000Z\",\"serv"));
    AnalyticsJournal journal;
    journal.Open(_file);
    journal.RecordSessionStart("1.0");
    const std::string text = engine::TextFile::read(_file).value_or("");
    // Starting the search two characters from the end skips the final newline, so it finds the one
    // before the last line. If there is none, npos + 1 is 0 and the whole text, torn piece
    // included, goes to the parser and fails.
    const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
    engine::JsonReader reader("line");
    EXPECT_TRUE(reader.parse(last)) << text;
}

}  // namespace
}  // namespace BrannicFramework

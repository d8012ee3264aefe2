// The header line of a recorded play: written and read back exactly, damaged ones refused with a reason, and
// applied to the command line without ever silently overriding what the command line asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/ReplayHeader.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

// Shared by the tests below. Several build broken lines by editing literal pieces of its ToLine()
// text, such as "level=4" or "speed=0.5", so a value changed here must be changed in those pieces
// too.
ReplayHeader Sample() {
    ReplayHeader header;
    header.version = "1.2.3";
    header.seed = 18446744073709551615u;  // the largest seed survives the text
    header.level = 4;
    header.width = 270;
    header.height = 480;
    header.step = 1.0 / 30.0;  // no short decimal: must still read back to the same double
    header.speed = 0.5;
    header.frames = 3600;
    return header;
}

// Doubles are compared with EXPECT_EQ rather than a tolerance: a step that came back even one bit
// off would be a different step from the recorded one.
TEST(ReplayHeaderTest, LineReadsBackToTheSameValuesBitForBit) {
    const ReplayHeader header = Sample();
    std::string error;
    const auto parsed = ReplayHeader::Parse(header.ToLine(), error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->version, "1.2.3");
    EXPECT_EQ(parsed->seed, header.seed);
    EXPECT_EQ(parsed->level, 4);
    EXPECT_EQ(parsed->width, 270);
    EXPECT_EQ(parsed->height, 480);
    EXPECT_EQ(parsed->step, header.step);
    EXPECT_EQ(parsed->speed, 0.5);
    EXPECT_EQ(parsed->frames, 3600);
}

// A failed Parse has two meanings, told apart by the error text: empty means the line is simply no
// header, filled means it is a header that cannot be used.
TEST(ReplayHeaderTest, PlainLinesAreNoHeaderAndDamagedHeadersSayWhy) {
    std::string error;
    EXPECT_FALSE(ReplayHeader::Parse("30 down 0.5 0.5", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ReplayHeader::Parse("# a comment", error));
    EXPECT_TRUE(error.empty());

    const std::string good = Sample().ToLine();
    // The piece to replace must occur in the good line: otherwise find gives npos and replace
    // throws std::out_of_range, so a stale literal stops the test instead of passing unnoticed.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string line = good;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    // Each row spoils one thing in a good line, so the reason can only come from that edit. The
    // seed row is 2^64, one more than 64 bits hold, and screen=8x480 is well formed but still
    // refused for its size.
    const struct {
        std::string line;
        const char* reason;
    } damaged[] = {
        {replaced(" frames=3600", ""), "expected version"},
        {replaced("seed=18446744073709551615", "seed=18446744073709551616"), "bad seed"},
        {replaced("level=4", "level=-1"), "bad level"},
        {replaced("screen=270x480", "screen=270"), "bad screen"},
        {replaced("screen=270x480", "screen=8x480"), "bad screen"},
        {replaced("speed=0.5", "speed=nan"), "bad speed"},
        {replaced("speed=0.5", "speed=2"), "bad speed"},
        {replaced("frames=3600", "frames=0"), "bad frames"},
        {good + " colour=blue", "unknown field 'colour'"},
        {good + " seed=1", "seed given twice"},
        {good + " loose", "not NAME=VALUE"},
    };
    for (const auto& c : damaged) {
        EXPECT_FALSE(ReplayHeader::Parse(c.line, error)) << c.line;
        // The reason need only occur somewhere in the message, which leaves the wording around it
        // free to change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(ReplayHeaderTest, ReadTakesTheFirstLineOnly) {
    engine::test::TempDir dir;
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned to Read. Binary mode keeps "\r\n" and "\n" as given.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir.path() / name, std::ios::binary) << text;
        return dir.path() / name;
    };
    std::string error;
    // The header line ends in "\r\n" here, and the carriage return must not spoil its fields. The
    // touch line after it must not either.
    const auto header =
        ReplayHeader::Read(write("replay", Sample().ToLine() + "\r\n30 down 0.5 0.5\n"), error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->frames, 3600);

    EXPECT_FALSE(ReplayHeader::Read(write("script", "30 down 0.5 0.5\n"), error));
    EXPECT_TRUE(error.empty());
    // A header on a later line is a comment: only the first line sets up a replay.
    EXPECT_FALSE(ReplayHeader::Read(write("late", "\n" + Sample().ToLine() + "\n"), error));
    EXPECT_TRUE(error.empty());
    // The tag and 4096 spaces with no line end: an overlong first line is refused with a reason,
    // not taken for a plain script.
    EXPECT_FALSE(
        ReplayHeader::Read(write("long", std::string(ReplayHeader::TAG) + std::string(4096, ' ')), error));
    EXPECT_NE(error.find("longer than"), std::string::npos);
    EXPECT_FALSE(ReplayHeader::Read(dir.path() / "missing", error));
}

// ApplyTo returns a message on refusal and nothing on success, hence ASSERT_FALSE. An option
// counts as asked for when its name is in given, so frames stays 10 although the header says 3600.
TEST(ReplayHeaderTest, FillsWhatTheCommandLineLeftOpen) {
    AppOptions options;
    options.given = {"headless", "frames"};
    options.frames = 10;
    ASSERT_FALSE(Sample().ApplyTo(options, "1.2.3"));
    EXPECT_EQ(options.seed, Sample().seed);
    EXPECT_EQ(options.level, 4);
    EXPECT_EQ(options.width, 270);
    EXPECT_EQ(options.height, 480);
    EXPECT_EQ(options.fixedDt, 1.0 / 30.0);
    EXPECT_EQ(options.speed, 0.5);
    EXPECT_EQ(options.frames, 10);  // a replay may be cut short

    // With nothing in given, the header's frame count is taken too.
    AppOptions open;
    ASSERT_FALSE(Sample().ApplyTo(open, "1.2.3"));
    EXPECT_EQ(open.frames, 3600);
}

TEST(ReplayHeaderTest, RefusesAnotherVersionAndOptionsThatDiffer) {
    AppOptions options;
    const auto version = Sample().ApplyTo(options, "1.2.4");
    ASSERT_TRUE(version);
    EXPECT_NE(version->find("version 1.2.3"), std::string::npos) << *version;

    // Names are spelled as on the command line, so the header's step is tested as fixed-dt. There
    // is no row for frames, since a differing count is allowed. The lambdas capture nothing, which
    // lets them convert to plain function pointers.
    const struct {
        const char* name;
        void (*set)(AppOptions&);
    } conflicts[] = {
        {"seed", [](AppOptions& o) { o.seed = 7; }},
        {"level", [](AppOptions& o) { o.level = 3; }},
        {"width", [](AppOptions& o) { o.width = 540; }},
        {"height", [](AppOptions& o) { o.height = 960; }},
        {"fixed-dt", [](AppOptions& o) { o.fixedDt = 1.0 / 60.0; }},
        {"speed", [](AppOptions& o) { o.speed = 1.0; }},
    };
    for (const auto& c : conflicts) {
        // Fresh options for each row leave one conflict at a time, so the message has to name that
        // very option, as in "--seed".
        AppOptions asked;
        asked.given = {c.name};
        c.set(asked);
        const auto message = Sample().ApplyTo(asked, "1.2.3");
        ASSERT_TRUE(message) << c.name;
        EXPECT_NE(message->find(std::string("--") + c.name), std::string::npos) << *message;
    }
    // Asking for what was recorded is no conflict.
    AppOptions same;
    same.given = {"seed", "width"};
    same.seed = Sample().seed;
    same.width = 270;
    EXPECT_FALSE(Sample().ApplyTo(same, "1.2.3"));
}

}  // namespace
}  // namespace app

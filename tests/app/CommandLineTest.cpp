/*
 * Feeds lists of arguments to the command-line parser and checks the two halves of its result:
 * options set with an empty error on success, no options and a one-line error on failure. Good
 * lists are rows that pair the arguments with a predicate on the parsed options, while bad lists
 * only have to fail. The tables go through the overload that takes a vector, and the last test
 * covers the argc/argv form. Rows share no state, so one can be added or moved alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

// The fixed parameter type lets a test pass a bare braced list, even an empty one. The arguments
// are views, so their text must outlive the call, as string literals do.
CommandLine::Result ParseArgs(const std::vector<std::string_view>& args) {
    return CommandLine::Parse(args);
}

TEST(CommandLineTest, DefaultsWithoutArguments) {
    auto result = ParseArgs({});
    // Fatal on failure, because the next line dereferences the options.
    ASSERT_TRUE(result.options) << result.error;
    const AppOptions& o = *result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.frames);
    EXPECT_DOUBLE_EQ(o.fixedDt, 1.0 / 60.0);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.level);
    EXPECT_TRUE(o.screenshot.empty());
}

// The predicate folds several options into one bool, so a failure names the argument list and not
// the option that differed.
struct GoodCase {
    std::vector<std::string_view> args;
    std::function<bool(const AppOptions&)> check;
};

// The rows mix both spellings of a value, `--frames 600` and `--frames=1`, and touch the ends of
// ranges: a fixed step of exactly 1 passes, and so does the largest 64-bit seed.
TEST(CommandLineTest, AcceptsGoodArgumentLists) {
    const std::vector<GoodCase> cases = {
        {{"--help"}, [](const AppOptions& o) { return o.help; }},
        {{"--version"}, [](const AppOptions& o) { return o.version; }},
        {{"--headless", "--frames", "600", "--screenshot", "shot.png"},
         [](const AppOptions& o) { return o.headless && o.frames == 600 && o.screenshot == "shot.png"; }},
        {{"--frames=1"}, [](const AppOptions& o) { return o.frames == 1; }},
        {{"--fixed-dt", "0.5"}, [](const AppOptions& o) { return o.fixedDt == 0.5; }},
        {{"--fixed-dt", "1"}, [](const AppOptions& o) { return o.fixedDt == 1.0; }},
        {{"--speed", "0.1"}, [](const AppOptions& o) { return o.speed == 0.1; }},
        {{"--seed", "18446744073709551615"}, [](const AppOptions& o) { return o.seed == UINT64_MAX; }},
        {{"--seed", "0"}, [](const AppOptions& o) { return o.seed == 0u; }},
        {{"--data-dir", "/tmp/d", "--assets-dir", "a"},
         [](const AppOptions& o) { return o.dataDir == "/tmp/d" && o.assetsDir == "a"; }},
        {{"--report", "r.json"}, [](const AppOptions& o) { return o.report == "r.json"; }},
        {{"--windowed", "--width", "720", "--height=1280"},
         [](const AppOptions& o) { return o.windowed && o.width == 720 && o.height == 1280; }},
        {{"--fullscreen"}, [](const AppOptions& o) { return o.fullscreen; }},
        {{"--input", "touches.json", "--level", "0"},
         [](const AppOptions& o) { return o.input == "touches.json" && o.level == 0; }},
        // What was named is remembered, so a replay's header fills in only the rest.
        {{"--record", "play.replay", "--seed=3"},
         [](const AppOptions& o) {
             // Names are kept without dashes or value, so `--seed=3` is remembered as "seed". The
             // sets must match exactly: an extra name fails the row too.
             return o.record == "play.replay" && o.given == std::set<std::string>{"record", "seed"};
         }},
        {{"--validate", "--no-analytics", "--gallery", "g.png"},
         [](const AppOptions& o) { return o.validate && o.noAnalytics && o.gallery == "g.png"; }},
        {{"--check-image", "x.png"}, [](const AppOptions& o) { return o.checkImage == "x.png"; }},
        // A later value overrides an earlier one, as shells and scripts expect when appending flags.
        {{"--frames", "5", "--frames", "7"}, [](const AppOptions& o) { return o.frames == 7; }},
        // A value may itself look like an option when passed as the next argument.
        {{"--screenshot", "--odd-name.png"},
         [](const AppOptions& o) { return o.screenshot == "--odd-name.png"; }},
    };
    for (const auto& c : cases) {
        auto result = ParseArgs(c.args);
        std::string joined;
        for (auto a : c.args) joined += std::string(a) + " ";
        // A refused row ends the whole test here, since the predicate needs options to look at;
        // the rows after it do not run.
        ASSERT_TRUE(result.options) << joined << "-> " << result.error;
        EXPECT_TRUE(c.check(*result.options)) << joined;
        EXPECT_TRUE(result.error.empty()) << joined;
    }
}

TEST(CommandLineTest, RejectsBadArgumentListsWithOneLine) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"--bogus"},
        {"-h"},
        {"stray"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--frames", "99999999999999"},
        {"--frames="},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "-0.1"},
        {"--fixed-dt", "1.5"},
        {"--speed", "0"},
        {"--speed", "2"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "inf"},
        {"--fixed-dt", "abc"},
        {"--seed", "-1"},
        {"--seed", "1e3"},
        {"--width", "0"},
        {"--height", "big"},
        {"--level", "-1"},
        {"--level", "100000001"},  // past the levels the analytics can number
        {"--level", "2147483647"},
        {"--frames", "1\n2"},  // a value with a line break is quoted, not printed as it is
        {"--seed", "7\r\n"},
        {"--bogus\nline"},
        {"stray\nline"},
        {"--screenshot"},
        {"--report", ""},
        {"--headless=yes"},
        {"--windowed", "--fullscreen"},
        {"--headless", "--windowed"},
        {"--headless", "--fullscreen"},
    };
    // Nothing is dereferenced in this loop, so the checks are non-fatal and one wrong row does not
    // hide the others.
    for (const auto& args : cases) {
        auto result = ParseArgs(args);
        std::string joined;
        for (auto a : args) joined += std::string(a) + " ";
        EXPECT_FALSE(result.options) << joined;
        EXPECT_FALSE(result.error.empty()) << joined;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << joined;
    }
}

TEST(CommandLineTest, ErrorNamesTheOffendingOption) {
    EXPECT_NE(ParseArgs({"--frames", "abc"}).error.find("--frames"), std::string::npos);
    // The argument holds a real line break, while the expected text holds a backslash followed by
    // the letter n.
    EXPECT_NE(ParseArgs({"--frames", "1\n2"}).error.find("got '1\\n2'"), std::string::npos);
    EXPECT_NE(ParseArgs({"--nope"}).error.find("--nope"), std::string::npos);
}

TEST(CommandLineTest, ArgvSkipsProgramName) {
    const char* argv[] = {"blobsiege", "--headless", "--seed", "42"};
    // The count of 4 includes the program name. Read as an argument, it would be refused like the
    // "stray" row above.
    auto result = CommandLine::Parse(4, argv);
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->seed, 42u);
}

}  // namespace
}  // namespace app

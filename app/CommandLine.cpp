/*
 * Turns command-line arguments into AppOptions through one table, where each row holds an option's
 * name, value placeholder, help text and a handler that stores the value. Parse looks each
 * argument up in that table, works out its value and runs the handler; Usage prints the same rows,
 * so a new row is both accepted and documented. The first error ends parsing and comes back as a
 * single line instead of options. Rules that involve several options are checked once all
 * arguments are read.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "save/SaveLimits.h"

#ifndef BLOBSIEGE_VERSION
// Used when the build does not define the macro; VersionText then gives "blobsiege dev".
#define BLOBSIEGE_VERSION "dev"
#endif

namespace app {
namespace {

// Parses the whole text or nothing: "12x" and "" are rejected rather than read as 12 and 0.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no leading spaces and takes no plus sign, so " 5" and "+5" fail as well. A
    // number too large for T, such as 99999999999 for a 32-bit int, sets ec and is refused rather
    // than clamped.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Both bounds are inclusive. Malformed text and a number out of range give the same empty result,
// so the caller needs one message for both.
std::optional<int> ParseIntInRange(std::string_view text, int lo, int hi) {
    auto value = ParseNumber<int>(text);
    if (!value || *value < lo || *value > hi) return std::nullopt;
    return value;
}

// A value in single quotes for the one-line error, with what would break the line or the terminal (line
// breaks, control characters, a quote) written as escapes.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test below 0x20.
        // The cast keeps UTF-8 text out of the escape branch.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\'' || c == '\\') {
            // The backslash is escaped too, so a typed backslash followed by n cannot be confused
            // with a real line break in the message.
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // An escape takes four characters and a terminator, for example \x1b, so eight bytes
            // are enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// A handler stores the value and returns an error description when the value is unusable.
using Handler = std::function<std::optional<std::string>(AppOptions&, std::string_view)>;

// An empty valueName does double duty: Parse then refuses a value, and Usage prints the name
// alone.
struct OptionSpec {
    std::string_view name;
    std::string_view valueName;  // empty for flags
    std::string_view help;
    Handler apply;
};

// The value is ignored because Parse has already refused an inline one and passes an empty view
// for flags.
Handler Flag(bool AppOptions::*field) {
    return [field](AppOptions& o, std::string_view) -> std::optional<std::string> {
        o.*field = true;
        return std::nullopt;
    };
}

// Copies the text into the field, so the option does not depend on the argument views staying
// alive. An empty value, as in "--report=", is an error.
Handler Text(std::string AppOptions::*field) {
    return [field](AppOptions& o, std::string_view v) -> std::optional<std::string> {
        if (v.empty()) return "expects a non-empty value";
        o.*field = std::string(v);
        return std::nullopt;
    };
}

// The field's type is a template parameter, so one handler serves any member that an int can be
// assigned to.
template <typename Field>
Handler Int(Field AppOptions::*field, int lo, int hi) {
    return [field, lo, hi](AppOptions& o, std::string_view v) -> std::optional<std::string> {
        auto value = ParseIntInRange(v, lo, hi);
        if (!value) {
            return "expects an integer from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " +
                   Quoted(v);
        }
        o.*field = *value;
        return std::nullopt;
    };
}

const std::vector<OptionSpec>& Options() {
    // Built on the first call and kept for the rest of the run, which keeps the pointers returned
    // by FindOption valid. Row order is the order of the help text.
    static const std::vector<OptionSpec> specs = {
        {"--help", "", "print this help and exit", Flag(&AppOptions::help)},
        {"--version", "", "print the version and exit", Flag(&AppOptions::version)},
        {"--headless", "", "run without a window, with a fixed frame time", Flag(&AppOptions::headless)},
        {"--frames", "N", "quit after N frames",
         Int(&AppOptions::frames, 1, std::numeric_limits<int>::max())},
        {"--fixed-dt", "S", "frame time in seconds of a headless run (default 1/60, 0 < S <= 1)",
         [](AppOptions& o, std::string_view v) -> std::optional<std::string> {
             auto value = ParseNumber<double>(v);
             // The negated comparison also rejects NaN.
             if (!value || !(*value > 0.0 && *value <= 1.0)) {
                 return "expects seconds in (0, 1], got " + Quoted(v);
             }
             o.fixedDt = *value;
             return std::nullopt;
         }},
        {"--speed", "S", "play speed, for slow-motion review (default 1, 0 < S <= 1)",
         [](AppOptions& o, std::string_view v) -> std::optional<std::string> {
             auto value = ParseNumber<double>(v);
             // Zero is refused and 1 is allowed; the comparison is negated so that "nan", which
             // from_chars can parse, fails too.
             if (!value || !(*value > 0.0 && *value <= 1.0)) {
                 return "expects a speed in (0, 1], got " + Quoted(v);
             }
             o.speed = *value;
             return std::nullopt;
         }},
        {"--seed", "N", "seed of the random generator (unsigned integer)",
         [](AppOptions& o, std::string_view v) -> std::optional<std::string> {
             // For an unsigned type from_chars accepts no minus sign, so "-1" is an error and does
             // not wrap to a huge seed.
             auto value = ParseNumber<std::uint64_t>(v);
             if (!value) return "expects an unsigned integer, got " + Quoted(v);
             o.seed = *value;
             return std::nullopt;
         }},
        {"--data-dir", "DIR", "keep saves and preferences in DIR", Text(&AppOptions::dataDir)},
        {"--assets-dir", "DIR", "load assets from DIR", Text(&AppOptions::assetsDir)},
        {"--screenshot", "FILE", "write the last frame to FILE as PNG", Text(&AppOptions::screenshot)},
        {"--report", "FILE", "write a JSON summary of the run to FILE at exit", Text(&AppOptions::report)},
        {"--windowed", "", "open a resizable window (the default)", Flag(&AppOptions::windowed)},
        {"--fullscreen", "", "open a full-screen window", Flag(&AppOptions::fullscreen)},
        {"--width", "N", "window width in pixels (default 540)", Int(&AppOptions::width, 16, 16384)},
        {"--height", "N", "window height in pixels (default 960)", Int(&AppOptions::height, 16, 16384)},
        {"--input", "FILE", "play the scripted touches in FILE (a recording replays as recorded)",
         Text(&AppOptions::input)},
        {"--record", "FILE", "write this play's touches to FILE, for --input to replay",
         Text(&AppOptions::record)},
        {"--level", "N", "start at level N (0-based, as saved)",
         Int(&AppOptions::level, 0, BrannicTools::Core::Save::SaveLimits::MAX_LEVEL)},
        {"--validate", "", "check the authored data and exit", Flag(&AppOptions::validate)},
        {"--gallery", "FILE", "render a sheet of the game's art to FILE", Text(&AppOptions::gallery)},
        {"--no-analytics", "", "do not report analytics events", Flag(&AppOptions::noAnalytics)},
        {"--ads", "MODE", "house ads as authored (local, the default) or none at all (none)",
         [](AppOptions& o, std::string_view v) -> std::optional<std::string> {
             if (v != "local" && v != "none") return "expects local or none, got '" + std::string(v) + "'";
             o.noAds = v == "none";
             return std::nullopt;
         }},
        {"--debug", "", "offer the debug console by touch (a corner button); F1 toggles it in a window",
         Flag(&AppOptions::debug)},
        {"--check-image", "FILE", "exit 1 unless the PNG FILE has more than one colour",
         Text(&AppOptions::checkImage)},
    };
    return specs;
}

// Names must match in full, dashes included; abbreviations are not recognised and give null.
const OptionSpec* FindOption(std::string_view name) {
    for (const auto& spec : Options()) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

CommandLine::Result Fail(std::string message) {
    return {std::nullopt, std::move(message) + " (see --help)"};
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so "--report=a=b" yields the value "a=b". An
        // argument without the two dashes is left whole.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const OptionSpec* spec = FindOption(arg);
        if (!spec) {
            if (!arg.starts_with("-")) return Fail("unexpected argument " + Quoted(arg));
            return Fail("unknown option " + Quoted(arg));
        }
        std::string_view value;
        if (spec->valueName.empty()) {
            if (inlineValue) return Fail(std::string(arg) + " takes no value");
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is consumed whatever it looks like, so a value may itself begin
            // with a dash. Advancing i keeps it from being read as an option.
            value = args[++i];
        } else {
            return Fail(std::string(arg) + " expects " + std::string(spec->valueName));
        }
        // The handler returns only the end of the sentence. "--width 5" becomes "--width expects
        // an integer from 16 to 16384, got '5' (see --help)".
        if (auto error = spec->apply(options, value)) return Fail(std::string(arg) + " " + *error);
        // Records the name without its dashes, and only after the handler succeeded, so a value
        // that was typed can be told from a default. Repeating an option runs its handler again,
        // and the later value replaces the earlier.
        options.given.insert(std::string(arg.substr(2)));
    }

    // Checked after the loop so that the result does not depend on the order of the options.
    if (options.windowed && options.fullscreen) return Fail("--windowed and --fullscreen exclude each other");
    if (options.headless && (options.windowed || options.fullscreen)) {
        return Fail("--headless excludes --windowed and --fullscreen");
    }
    return {std::move(options), {}};
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program name. The views point into argv, which outlives the call.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage() {
    std::string text = "Usage: blobsiege [options]\n\nOptions:\n";
    for (const auto& spec : Options()) {
        std::string left = "  ";
        left += spec.name;
        if (!spec.valueName.empty()) {
            left += ' ';
            left += spec.valueName;
        }
        // Pads the left column to 24 characters but keeps at least two spaces before the help. "
        // --seed N" has 10 characters and grows to 24; a left part of 30 would grow to 32 and push
        // its help to the right.
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        text += left;
        text += spec.help;
        text += '\n';
    }
    return text;
}

std::string CommandLine::VersionText() {
    return std::string("blobsiege ") + BLOBSIEGE_VERSION;
}

}  // namespace app

/*
 * Writes the settings of a recorded run as one line of NAME=VALUE words, reads that line back and
 * imposes it on the options of a replay. Read takes the first line of a file and gives it to
 * Parse, which returns a header only if every field is present and in range. ApplyTo then either
 * refuses with a reason or copies the recorded values into the options.
 */
#include "app/ReplayHeader.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace app {
namespace {

// The first line is all Read needs; a longer one is no header this game wrote.
constexpr std::size_t kMaxLineBytes = 512;

// Accepts a text only if the whole of it is one number that fits T: "12x", "", " 12" and an
// overflowing value all give nullopt, as does "-1" for an unsigned T.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Shortest text that reads back as the same double, so a replay steps by exactly the recorded time.
std::string Exact(double value) {
    // Ample room, as the shortest form of a double takes at most 24 characters.
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

// The version must contain no white space, because Parse splits the line there and would take the
// rest for a separate word.
std::string ReplayHeader::ToLine() const {
    return std::string(TAG) + " version=" + version + " seed=" + std::to_string(seed) +
           " level=" + std::to_string(level) + " screen=" + std::to_string(width) + "x" +
           std::to_string(height) + " step=" + Exact(step) + " speed=" + Exact(speed) +
           " frames=" + std::to_string(frames);
}

// There are two kinds of nullopt: with error empty the line is no header at all, with error set it
// is a damaged one. Callers have to look at error to tell them apart.
std::optional<ReplayHeader> ReplayHeader::Parse(std::string_view line, std::string& error) {
    error.clear();
    if (!line.starts_with(TAG)) return std::nullopt;
    auto fail = [&](const std::string& why) {
        error = "replay header: " + why;
        return std::nullopt;
    };
    std::map<std::string, std::string, std::less<>> fields;
    std::istringstream words{std::string(line.substr(TAG.size()))};
    for (std::string word; words >> word;) {
        // Splits at the first '=', so a value may contain more of them. An empty value passes here
        // and is refused by the checks below.
        const auto eq = word.find('=');
        if (eq == std::string::npos || eq == 0) return fail("'" + word + "' is not NAME=VALUE");
        if (!fields.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
            return fail(word.substr(0, eq) + " given twice");
    }
    ReplayHeader header;
    // Takes the field out of the map, so whatever remains after the seven calls is a name this
    // code does not know.
    auto take = [&](std::string_view name) -> std::optional<std::string> {
        auto it = fields.find(name);
        if (it == fields.end()) return std::nullopt;
        std::string value = std::move(it->second);
        fields.erase(it);
        return value;
    };
    const auto version = take("version");
    const auto seed = take("seed");
    const auto level = take("level");
    const auto screen = take("screen");
    const auto step = take("step");
    const auto speed = take("speed");
    const auto frames = take("frames");
    if (!version || !seed || !level || !screen || !step || !speed || !frames)
        return fail("expected version, seed, level, screen, step, speed and frames");
    if (!fields.empty()) return fail("unknown field '" + fields.begin()->first + "'");
    if (version->empty()) return fail("empty version");
    header.version = *version;

    const auto seedValue = Number<std::uint64_t>(*seed);
    const auto levelValue = Number<int>(*level);
    const std::string_view screenText(*screen);
    // "1080x1920" gives 1080 and 1920. Without an 'x' the height is read from an empty text and
    // fails, and in "1080x1920x2" the height "1920x2" fails as well.
    const auto x = screenText.find('x');
    const auto width = Number<int>(screenText.substr(0, x));
    const auto height =
        Number<int>(x == std::string_view::npos ? std::string_view() : screenText.substr(x + 1));
    const auto stepValue = Number<double>(*step);
    const auto speedValue = Number<double>(*speed);
    const auto frameCount = Number<int>(*frames);
    if (!seedValue) return fail("bad seed '" + *seed + "'");
    if (!levelValue || *levelValue < 0) return fail("bad level '" + *level + "'");
    // The same bounds as the command line's, so a header can ask for nothing the options could not.
    if (!width || !height || *width < 16 || *width > 16384 || *height < 16 || *height > 16384)
        return fail("bad screen '" + *screen + "' (expected WIDTHxHEIGHT, 16 to 16384 pixels)");
    // The negated comparisons also reject NaN.
    if (!stepValue || !(*stepValue > 0.0 && *stepValue <= 1.0)) return fail("bad step '" + *step + "'");
    if (!speedValue || !(*speedValue > 0.0 && *speedValue <= 1.0)) return fail("bad speed '" + *speed + "'");
    if (!frameCount || *frameCount < 1) return fail("bad frames '" + *frames + "'");
    header.seed = *seedValue;
    header.level = *levelValue;
    header.width = *width;
    header.height = *height;
    header.step = *stepValue;
    header.speed = *speedValue;
    header.frames = *frameCount;
    return header;
}

std::optional<ReplayHeader> ReplayHeader::Read(const std::filesystem::path& file, std::string& error) {
    error.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;  // the script reader reports an unreadable file
    // One byte more than the limit tells a line that is too long from one of exactly 512 bytes,
    // whose line break is then the last byte read.
    std::string head(kMaxLineBytes + 1, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer makes read fail, yet gcount still tells how much arrived; a
    // short file without a line break counts as one line.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto newline = head.find('\n');
    if (newline == std::string::npos && head.size() > kMaxLineBytes) {
        // A long first line without the tag belongs to an ordinary script, so it is no error.
        if (head.starts_with(TAG))
            error = "replay header: longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return std::nullopt;
    }
    std::string line = head.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Parse(line, error);
}

// Returns the reason for a refusal, or nullopt once the options are set. All comparisons come
// before the first assignment, so a refusal leaves the options untouched.
std::optional<std::string> ReplayHeader::ApplyTo(AppOptions& options, std::string_view runningVersion) const {
    if (version != runningVersion) {
        return "was recorded by version " + version + " and this is " + std::string(runningVersion) +
               ": the play would not repeat";
    }
    // Only options named on the command line can conflict; one left at its default is silently
    // replaced by the recorded value.
    auto given = [&](const char* name) { return options.given.contains(name); };
    auto differs = [](const char* name, const std::string& recorded, const std::string& asked) {
        return std::string("was recorded with --") + name + " " + recorded +
               " but the command line asks for " + asked;
    };
    if (given("seed") && options.seed != seed)
        return differs("seed", std::to_string(seed), std::to_string(options.seed.value_or(0)));
    if (given("level") && options.level != level)
        return differs("level", std::to_string(level), std::to_string(options.level.value_or(0)));
    if (given("width") && options.width != width)
        return differs("width", std::to_string(width), std::to_string(options.width));
    if (given("height") && options.height != height)
        return differs("height", std::to_string(height), std::to_string(options.height));
    // Exact comparison works here because Exact writes a double so that it reads back unchanged; a
    // rounded value on the command line counts as different.
    if (given("fixed-dt") && options.fixedDt != step)
        return differs("fixed-dt", Exact(step), Exact(options.fixedDt));
    if (given("speed") && options.speed != speed) return differs("speed", Exact(speed), Exact(options.speed));
    options.seed = seed;
    options.level = level;
    options.width = width;
    options.height = height;
    options.fixedDt = step;
    options.speed = speed;
    // The frame count is the one value the command line may override, so a replay can be shorter
    // or longer than the recording.
    if (!given("frames")) options.frames = frames;
    return std::nullopt;
}

}  // namespace app

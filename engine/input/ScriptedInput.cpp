/*
 * Parses a text script of touches into steps sorted by frame, then replays them into a touch input
 * as the frames come. Parsing is all or nothing: the first bad line sets the error and no script
 * is returned. apply() moves a cursor forward through the sorted steps, so one script object plays
 * once and needs rising frame numbers. The steps are only queued in the touch input, and show in
 * its touch list after its next beginFrame().
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/TouchInput.h"
#include "engine/io/SafeFile.h"

namespace engine {

namespace {

// Kept apart so that parse() can tell a typo from a number too large for its type in its message.
enum class NumberError { None, NotANumber, OutOfRange };

template <typename T>
struct ParsedNumber {
    T value{};
    NumberError error = NumberError::None;
};

// The whole word or nothing: "12x" and "" are not numbers, and a number beyond T is out of range.
template <typename T>
ParsedNumber<T> parseNumber(const std::string& word) {
    ParsedNumber<T> parsed;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, parsed.value);
    // Trailing text is checked before the range, because from_chars also consumes all the digits
    // of a number that is too large: a huge number followed by "x" counts as not a number.
    if (word.empty() || ptr != end || ec == std::errc::invalid_argument) {
        parsed.error = NumberError::NotANumber;
    } else if (ec == std::errc::result_out_of_range) {
        parsed.error = NumberError::OutOfRange;
    }
    return parsed;
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::parse(const std::string& text, std::string& error) {
    ScriptedInput script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameWord, kindWord, xWord, yWord, extra;
        if (!(words >> frameWord)) continue;  // blank
        // Sets the message and yields nullopt, so a check can report and leave in one return
        // statement.
        auto fail = [&](const std::string& why) {
            error =
                "input line " + std::to_string(number) + ": " + why + " (expected 'FRAME down|move|up X Y')";
            return std::nullopt;
        };
        // The fifth read must fail: "3 down 0.5 0.5 1" has an extra field and is refused.
        if (!(words >> kindWord >> xWord >> yWord) || (words >> extra)) return fail("wrong number of fields");
        Step step{};
        const auto frame = parseNumber<std::int64_t>(frameWord);
        if (frame.error == NumberError::NotANumber || (frame.error == NumberError::None && frame.value < 1))
            return fail("frame must be a whole number of at least 1");
        if (frame.error == NumberError::OutOfRange) return fail("frame out of range");
        step.frame = frame.value;
        // Read as doubles: a tiny coordinate such as 1e-320 is a number (0 as a float), not a typo.
        const auto x = parseNumber<double>(xWord);
        const auto y = parseNumber<double>(yWord);
        if (x.error == NumberError::NotANumber) return fail("bad X");
        if (y.error == NumberError::NotANumber) return fail("bad Y");
        if (x.error != NumberError::None || y.error != NumberError::None) return fail("X or Y out of range");
        // The negated comparisons also refuse NaN.
        if (!(x.value >= 0.0 && x.value <= 1.0) || !(y.value >= 0.0 && y.value <= 1.0))
            return fail("X and Y must be fractions between 0 and 1");
        step.x = static_cast<float>(x.value);
        step.y = static_cast<float>(y.value);
        if (kindWord == "down")
            step.kind = Step::Kind::Down;
        else if (kindWord == "move")
            step.kind = Step::Kind::Move;
        else if (kindWord == "up")
            step.kind = Step::Kind::Up;
        else
            return fail("unknown action '" + kindWord + "'");
        script.steps_.push_back(step);
    }
    // Lines may come in any frame order, but apply() needs them sorted. The sort must be stable: a
    // down and an up on the same frame keep their order in the script, or the release would come
    // before its press.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::load(const std::string& path, std::string& error) {
    // The player's own file named on the command line: a link to it is fine, a directory or a device is not.
    SafeFile::Read read = SafeFile::readAll(path, MAX_BYTES, SafeFile::Links::Follow);
    if (!read.text) {
        error = "cannot read input file '" + path +
                "': " + (read.missing ? std::string("no such file") : read.reason);
        return std::nullopt;
    }
    return parse(*read.text, error);
}

// Only y is flipped: fractions (0.25, 0.25) on a 400 by 800 screen give pixel (100, 600).
glm::vec2 ScriptedInput::toPixels(float x, float y, int width, int height) {
    return {x * static_cast<float>(width), (1.f - y) * static_cast<float>(height)};
}

void ScriptedInput::apply(std::int64_t frame, TouchInput& input) {
    while (next_ < steps_.size() && steps_[next_].frame < frame) ++next_;  // frames that were skipped
    // Steps of frames already passed were dropped above, not injected late. The cursor stops at
    // the first step of a later frame, ready for the next call.
    for (; next_ < steps_.size() && steps_[next_].frame == frame; ++next_) {
        const Step& s = steps_[next_];
        const glm::vec2 p = toPixels(s.x, s.y, input.pixelWidth(), input.pixelHeight());
        switch (s.kind) {
            case Step::Kind::Down:
                input.injectDown(0, p);
                break;
            case Step::Kind::Move:
                input.injectMove(0, p);
                break;
            case Step::Kind::Up:
                input.injectUp(0, p);
                break;
        }
    }
}

}  // namespace engine

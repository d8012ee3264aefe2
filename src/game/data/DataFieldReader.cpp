/*
 * Reads single fields through a JsonObjectReader and adds the shape and range checks the game
 * needs. Each method reads into a local, checks it, and writes the caller's variable only once
 * every check has passed; a failed check records its error under the field's key and returns
 * false. Nothing is kept between calls.
 */
#include "game/data/DataFieldReader.h"

#include <cstdint>

namespace Game {
namespace {

std::string NumberText(float value) {
    // 0.5 prints as "0.500000" and ends as "0.5"; -3 prints as "-3.000000" and ends as "-3".
    std::string text = std::to_string(value);
    // std::to_string prints six decimals; trim them so messages quote what the author wrote.
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stopped the loop above, so 10 keeps its own zero and becomes "10", not "1".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool DataFieldReader::ReadPoints(engine::JsonObjectReader& reader, std::string_view key,
                                 std::vector<glm::vec2>& out) {
    std::vector<float> flat;
    if (!reader.read(key, flat)) return false;
    // An empty list passes this test and gives an empty outline; no minimum is set here.
    if (flat.size() % 2 != 0) {
        reader.fail(key, "expected x, y pairs, found " + std::to_string(flat.size()) + " numbers");
        return false;
    }
    if (flat.size() / 2 > kMaxOutlinePoints) {
        reader.fail(key, std::to_string(flat.size() / 2) + " points is more than the " +
                             std::to_string(kMaxOutlinePoints) + " allowed");
        return false;
    }
    std::vector<glm::vec2> points;
    points.reserve(flat.size() / 2);
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) points.emplace_back(flat[i], flat[i + 1]);
    out = std::move(points);
    return true;
}

bool DataFieldReader::ReadColor(engine::JsonObjectReader& reader, std::string_view key, engine::Color& out) {
    std::string text;
    if (!reader.read(key, text)) return false;
    // The length is tested before front(), so an empty string is refused without reading a
    // character.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text.front() == '#';
    std::uint32_t rgba = 0;
    bool digits = shaped;
    // Starts after the '#'. Eight digits fill the 32 bits exactly, and the first bad character
    // ends the loop.
    for (std::size_t i = 1; digits && i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        digits = digit >= 0;
        rgba = (rgba << 4) | static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
    }
    if (!digits) {
        reader.fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return false;
    }
    // Six digits carry no alpha, so full opacity is added: "#FF8000" gives 0xFF8000, then
    // 0xFF8000FF.
    if (text.size() == 7) rgba = (rgba << 8) | 0xffu;
    out = engine::Color::fromHex(rgba);
    return true;
}

bool DataFieldReader::ReadInt(engine::JsonObjectReader& reader, std::string_view key, int& out, int min,
                              int max) {
    // Read as 64 bits so the range test comes before the narrowing: 4294967346 is refused against
    // 0..100, though its low 32 bits alone would be 50.
    std::int64_t value = 0;
    if (!reader.read(key, value)) return false;
    if (value < min || value > max) {
        reader.fail(
            key, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool DataFieldReader::ReadPositive(engine::JsonObjectReader& reader, std::string_view key, float& out) {
    float value = 0.f;
    if (!reader.read(key, value)) return false;
    // Written as a negation so that NaN, which fails every ordered comparison, is refused along
    // with zero and negatives.
    if (!(value > 0.f)) {
        reader.fail(key, NumberText(value) + " must be greater than 0");
        return false;
    }
    out = value;
    return true;
}

bool DataFieldReader::ReadNonNegative(engine::JsonObjectReader& reader, std::string_view key, float& out) {
    float value = 0.f;
    if (!reader.read(key, value)) return false;
    if (value < 0.f) {
        reader.fail(key, NumberText(value) + " must not be negative");
        return false;
    }
    out = value;
    return true;
}

}  // namespace Game

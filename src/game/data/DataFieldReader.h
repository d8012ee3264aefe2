#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonObjectReader.h"
#include "engine/render/Color.h"

namespace Game {

// The field shapes of the game's data files that the generic JSON reader does not know: enumerations by name,
// point lists, colours, and numbers with the bounds the game relies on. Like the reader, each call leaves the
// variable alone and records one error on a bad value, so a caller can refuse the whole asset.
class DataFieldReader {
  public:
    // Most points one outline may have: a hostile file must not make the crossing test run for hours.
    static constexpr std::size_t kMaxOutlinePoints = 4096;

    // An enumeration spelled by name; kind names it in the message ("unknown family \"Lava\"").
    template <class E, class Parse>
    static bool ReadName(engine::JsonObjectReader& reader, std::string_view key, E& out, Parse parse,
                         std::string_view kind) {
        std::string name;
        if (!reader.read(key, name)) return false;
        const std::optional<E> value = parse(name);
        if (!value) {
            reader.fail(key, "unknown " + std::string(kind) + " \"" + name + "\"");
            return false;
        }
        out = *value;
        return true;
    }

    // A flat list [x0, y0, x1, y1, ...].
    static bool ReadPoints(engine::JsonObjectReader& reader, std::string_view key,
                           std::vector<glm::vec2>& out);
    // "#RRGGBB" or "#RRGGBBAA".
    static bool ReadColor(engine::JsonObjectReader& reader, std::string_view key, engine::Color& out);
    // An integer in [min, max]; "140 is outside 0..100" otherwise.
    static bool ReadInt(engine::JsonObjectReader& reader, std::string_view key, int& out, int min, int max);
    // A number that must be above zero (masses, radii, scales).
    static bool ReadPositive(engine::JsonObjectReader& reader, std::string_view key, float& out);
    // A number that must not be negative (delays, durations, forces).
    static bool ReadNonNegative(engine::JsonObjectReader& reader, std::string_view key, float& out);
};

}  // namespace Game

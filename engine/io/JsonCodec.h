#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text <-> tree conversion for engine code that works on nlohmann trees directly (preferences, the readers
// and writers). Game code goes through JsonReader and JsonWriter instead and never sees these types.
class JsonCodec {
  public:
    // The parsed document, or nothing with a readable reason in error. Never throws: malformed text,
    // numbers out of double range and invalid UTF-8 are all reported the same way.
    static std::optional<nlohmann::ordered_json> parse(std::string_view text, std::string& error);

    // Compact text that never throws: invalid UTF-8 in strings is replaced rather than rejected.
    static std::string dump(const nlohmann::ordered_json& value);

    // The double to store for a float so that it prints in the float's shortest form ("0.3", not
    // "0.30000001192092896") and still reads back to exactly the same float.
    static double floatValue(float value);
};

}  // namespace engine

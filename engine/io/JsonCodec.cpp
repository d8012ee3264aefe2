/*
 * Wraps nlohmann's parser and printer so that failures come back as text or a replacement
 * character, and rounds floats through their decimal text.
 */
#include "engine/io/JsonCodec.h"

#include <charconv>
#include <exception>

namespace engine {

std::optional<nlohmann::ordered_json> JsonCodec::parse(std::string_view text, std::string& error) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::exception& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = std::string("cannot parse JSON: ") + e.what();
    }
    return std::nullopt;
}

std::string JsonCodec::dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double JsonCodec::floatValue(float value) {
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Fallback for a failed print. Normally 0.3f prints as "0.3", which reads back as the double
    // 0.3.
    double result = static_cast<double>(value);
    if (printed.ec == std::errc()) std::from_chars(buffer, printed.ptr, result);
    return result;
}

}  // namespace engine

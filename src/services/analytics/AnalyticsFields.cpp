/*
 * Looks up event fields by key and turns their typed values into text.
 */
#include "services/analytics/AnalyticsFields.h"

#include <charconv>
#include <cmath>

namespace BrannicFramework {

// Add does not reject a repeated key; the first one added is found.
const AnalyticsFields::Value* AnalyticsFields::Find(std::string_view key) const {
    for (const Entry& entry : _entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

std::string AnalyticsFields::Format(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    const float f = std::get<float>(value);
    // The bound keeps the cast within range: 3.0 gives "3", while 0.5 and 2e9 go to to_chars, as
    // do infinities and NaN.
    if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 1e9f)
        return std::to_string(static_cast<long long>(f));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::string(buffer, result.ptr);
}

}  // namespace BrannicFramework

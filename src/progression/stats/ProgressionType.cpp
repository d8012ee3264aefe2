/*
 * Converts progression types to their authored names and back.
 */
#include "progression/stats/ProgressionType.h"

namespace BrannicTools::Ascendo {

std::string ProgressionTypeName(ProgressionType type) {
    switch (type) {
        case ProgressionType::Formula:
            return "Formula";
        case ProgressionType::Ease:
            return "Ease";
        case ProgressionType::Curve:
            return "Curve";
    }
    // Reached only by a value outside the enumeration: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

// Compares exactly, so "ease" finds nothing. A new type must be added to this list as well as to
// the switch.
std::optional<ProgressionType> ProgressionTypeFromName(std::string_view name) {
    for (const ProgressionType type :
         {ProgressionType::Formula, ProgressionType::Ease, ProgressionType::Curve})
        if (ProgressionTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace BrannicTools::Ascendo

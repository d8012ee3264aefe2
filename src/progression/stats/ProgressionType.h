#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BrannicTools::Ascendo {

// How one curve of a stat (its value or its cost) grows with the level.
enum class ProgressionType : std::int32_t { Formula = 0, Ease = 1, Curve = 2 };

// Authored data names the types ("Formula"); a value outside the enumeration reads as its number, which is
// how an unhandled type shows in the log.
std::string ProgressionTypeName(ProgressionType type);
std::optional<ProgressionType> ProgressionTypeFromName(std::string_view name);

// One row of a stat's table of values or costs.
struct LevelValue {
    int level = 0;
    double value = 0.0;
};

}  // namespace BrannicTools::Ascendo

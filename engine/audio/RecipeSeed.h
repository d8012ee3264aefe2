#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Seeds a recipe's generator from the clip's name (FNV-1a), so each clip has its own but fixed randomness and
// adding a clip never changes the others.
inline std::uint64_t recipeSeed(std::string_view name) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace engine

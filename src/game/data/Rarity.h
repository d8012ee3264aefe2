#pragma once
#include <cstdint>

namespace Game {

// Rarity tier of a family; the values are stored, so they never change.
enum class Rarity : std::int32_t {
    Classical = 0,
    Epic = 1,
    Legendary = 2,
};

}  // namespace Game

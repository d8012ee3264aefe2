#pragma once
#include <cstdint>

namespace Game {

// Easing of one rotation step; the enemy maps them to Linear, InQuad, OutQuad and InOutQuad tweens.
enum class PatternEasing : std::int32_t {
    Linear = 0,
    EaseIn = 1,
    EaseOut = 2,
    EaseInOut = 3,
};

}  // namespace Game

#pragma once
#include <cstdint>

namespace Game {

// How a list of rotation steps is played: Repeat plays the list, returns to the start rotation and starts
// over; YoYo plays it forward then backward for ever; Random plays one step picked at random, then picks
// again.
enum class PatternsExecution : std::int32_t {
    Repeat = 0,
    YoYo = 1,
    Random = 2,
};

}  // namespace Game

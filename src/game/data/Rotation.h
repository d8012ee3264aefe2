#pragma once
#include <cstdint>

namespace Game {

// Direction of one enemy rotation step: Pause keeps still for the step's duration, Left turns about the
// negative depth axis, Right about the positive one.
enum class Rotation : std::int32_t {
    Pause = 0,
    Left = 1,
    Right = 2,
};

}  // namespace Game

#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where content sits in a rectangle: three rows by three columns.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// The anchor as fractions of the rectangle, x from the left and y from the bottom.
constexpr glm::vec2 anchorFractions(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    const int column = i % 3, row = i / 3;
    return {column * 0.5f, 1.f - row * 0.5f};
}

}  // namespace engine

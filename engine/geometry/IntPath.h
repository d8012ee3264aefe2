#pragma once
#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// Polygon work runs on integer coordinates so that clipping is exact; callers pick the fixed-point
// scale. A path is a closed ring: the last point connects back to the first.
using IntPoint = glm::i64vec2;
using IntPath = std::vector<IntPoint>;
using IntPaths = std::vector<IntPath>;

}  // namespace engine

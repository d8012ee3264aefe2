#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>

namespace Game {

// Geometry checks on authored outlines (closed polygons given as points in outline order). The carving code
// clips and triangulates these outlines; a self-crossing or degenerate one gives a body that carves wrongly
// or not at all, so the content is refused instead.
class OutlineCheck {
  public:
    // Why the closed outline is not a simple polygon (coincident neighbours, crossing or touching edges, no
    // area), or nothing when it is simple.
    static std::optional<std::string> SimpleProblem(std::span<const glm::vec2> outline);
    // Whether any edge of a touches or crosses any edge of b.
    static bool EdgesMeet(std::span<const glm::vec2> a, std::span<const glm::vec2> b);
    // Even-odd point in polygon; points on an edge count either way.
    static bool Contains(std::span<const glm::vec2> polygon, glm::vec2 point);
    // Positive for counter-clockwise outlines.
    static double SignedArea(std::span<const glm::vec2> outline);
};

}  // namespace Game

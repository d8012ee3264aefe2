#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace engine {

// Makes an outline safe to hand to the physics engine as a chain loop. The physics engine asserts
// (and aborts the process) on a loop with fewer than three points or with two consecutive points,
// the closing pair included, no farther apart than its linear slop; and its chains collide on one
// side only, so a loop wound the wrong way lets bodies fall through. Geometry comes from carving
// and from data files, so every path goes through here first.
class ChainPathSanitizer {
  public:
    // The physics engine's linear slop in its length units (metres).
    static constexpr float kLinearSlop = 0.005f;

    enum class Winding {
        CounterClockwise,  // the outside of a solid region: its edges face away from it
        Clockwise,         // a hole in a solid region: its edges face into the hole
    };

    // Returns the cleaned loop wound as asked, or an empty path if nothing usable is left. Drops
    // non-finite points, points within `minDistance` of the previous kept point (around the closing
    // edge as well), and points on the line through their neighbours (collinear runs and
    // zero-width spikes). Apply it to the points exactly as they will be handed to the physics
    // engine, after any scaling.
    static std::vector<glm::vec2> sanitize(std::span<const glm::vec2> path, Winding winding,
                                           float minDistance = kLinearSlop);

    // Sanitises a set of loops that together bound a region by even-odd nesting: a loop inside an
    // even number of others is an outside, inside an odd number a hole. Unusable loops are
    // dropped, so the result may be shorter than the input.
    static std::vector<std::vector<glm::vec2>> sanitizeNested(
        const std::vector<std::vector<glm::vec2>>& paths, float minDistance = kLinearSlop);

    // True if the loop satisfies every condition above (what a physics chain loop requires).
    static bool isValidLoop(std::span<const glm::vec2> path, float minDistance = kLinearSlop);

    static double signedArea(std::span<const glm::vec2> path);
};

}  // namespace engine

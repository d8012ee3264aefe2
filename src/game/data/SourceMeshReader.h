#pragma once
#include <cstddef>

namespace engine {
class JsonObjectReader;
}

namespace Game {

struct SourceMesh;

// Reads an authored outline {"vertices": [x0, y0, ...], "uvs": [u0, v0, ...]} and checks what the carving
// code relies on: enough points, a simple polygon, and texture coordinates that are a planar mapping of the
// points.
class SourceMeshReader {
  public:
    // The body's texture mapping is estimated from points 0 to 50, so an outer outline needs at least 51.
    static constexpr std::size_t kMinBodyPoints = 51;
    // The most points an enemy's outlines may have together (body and holes). Carving clips and
    // triangulates every outline on a hit; up to this size a first crater stays within a few
    // milliseconds, beyond it a hit would stall a frame. Checking simplicity is quadratic in the points
    // too, so a larger outline is refused before that check.
    static constexpr std::size_t kMaxEnemyPoints = 4000;

    // The body's outer outline: uvs required.
    static void ReadBody(engine::JsonObjectReader& reader, SourceMesh& mesh);
    // A hole's outline: uvs optional (holes are drawn with the body's mapping).
    static void ReadHole(engine::JsonObjectReader& reader, SourceMesh& mesh);
};

}  // namespace Game

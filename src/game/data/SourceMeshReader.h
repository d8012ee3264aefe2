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

    // The body's outer outline: uvs required.
    static void ReadBody(engine::JsonObjectReader& reader, SourceMesh& mesh);
    // A hole's outline: uvs optional (holes are drawn with the body's mapping).
    static void ReadHole(engine::JsonObjectReader& reader, SourceMesh& mesh);
};

}  // namespace Game

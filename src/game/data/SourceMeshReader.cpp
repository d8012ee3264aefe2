/*
 * Reads the outline of an enemy body or hole and checks it before use. The points come first,
 * because the texture coordinates are checked against them: equal count, then a planar mapping. A
 * body must also pass a test that its mapping can be estimated from its first points. Each stage
 * runs only if the one before succeeded, so later code can rely on sizes and shape.
 */
#include "game/data/SourceMeshReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/JsonObjectReader.h"
#include "game/data/DataFieldReader.h"
#include "game/data/OutlineCheck.h"
#include "game/data/SourceMesh.h"

namespace Game {
namespace {

// Largest tolerated distance, in texture units, between an authored coordinate and the planar fit.
constexpr double kPlanarTolerance = 1e-3;
// The body's estimate only uses pairs of points that differ by this much in both u and v.
constexpr double kEstimateSpread = 0.1;

// The mapping along one axis. A scale of 0 also stands for "no fit", which MappingProblem refuses.
struct AxisFit {
    double scale = 0.0;
    double offset = 0.0;
};

// The mapping t = s·p + o through the points of least and greatest p.
AxisFit FitAxis(const std::vector<float>& positions, const std::vector<float>& coordinates) {
    // Needs at least one position. The two extremes give the longest baseline, so rounding in the
    // coordinates disturbs the slope least. Positions -2, 0, 2 with coordinates 0, 0.5, 1 give
    // scale 1 / 4 = 0.25 and offset 0 + 0.25 * 2 = 0.5.
    const auto [low, high] = std::minmax_element(positions.begin(), positions.end());
    const std::size_t lo = static_cast<std::size_t>(low - positions.begin());
    const std::size_t hi = static_cast<std::size_t>(high - positions.begin());
    AxisFit fit;
    // With all positions equal the division below would be by zero.
    if (positions[hi] == positions[lo]) return fit;
    fit.scale = (static_cast<double>(coordinates[hi]) - coordinates[lo]) /
                (static_cast<double>(positions[hi]) - positions[lo]);
    fit.offset = coordinates[lo] - fit.scale * positions[lo];
    return fit;
}

// Why uvs are not a usable planar mapping of vertices, or an empty string.
std::string MappingProblem(const SourceMesh& mesh) {
    // The loop indexes uvs by the vertex count, so both lists must have the same length;
    // ReadCoordinates checks that first.
    const std::size_t n = mesh.vertices.size();
    std::vector<float> xs(n), ys(n), us(n), vs(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = mesh.vertices[i].x;
        ys[i] = mesh.vertices[i].y;
        us[i] = mesh.uvs[i].x;
        vs[i] = mesh.uvs[i].y;
    }
    // u is fitted from x alone and v from y alone, so a rotated or sheared mapping fails the
    // tolerance below.
    const AxisFit u = FitAxis(xs, us);
    const AxisFit v = FitAxis(ys, vs);
    if (u.scale == 0.0 || v.scale == 0.0) return "the texture coordinates do not vary with the points";
    // The fit passes through the extreme points, so this mainly tests those between. Where the fit
    // gives 0.5, an authored 0.502 is off by 0.002 and is refused.
    for (std::size_t i = 0; i < n; ++i) {
        const double du = std::abs(u.scale * xs[i] + u.offset - us[i]);
        const double dv = std::abs(v.scale * ys[i] + v.offset - vs[i]);
        if (du > kPlanarTolerance || dv > kPlanarTolerance) {
            return "coordinate " + std::to_string(i) + " is not a planar mapping of its point";
        }
    }
    return {};
}

// One point must differ enough in u and v together. From (0, 0), the points (0.5, 0) and (0, 0.5)
// do not help, but (0.2, 0.3) does. Needs a non-empty uvs, or size() - 1 would wrap around.
bool EstimableFromFirstPoints(const SourceMesh& mesh) {
    const glm::vec2 first = mesh.uvs[0];
    const std::size_t last = std::min<std::size_t>(mesh.uvs.size() - 1, SourceMeshReader::kMinBodyPoints - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        const glm::vec2 other = mesh.uvs[i];
        if (std::abs(static_cast<double>(first.x) - other.x) >= kEstimateSpread &&
            std::abs(static_cast<double>(first.y) - other.y) >= kEstimateSpread) {
            return true;
        }
    }
    return false;
}

// On false the mesh may still hold the points read, so callers must stop there.
bool ReadOutline(engine::JsonObjectReader& reader, SourceMesh& mesh, std::size_t minPoints) {
    if (!reader.require("vertices") || !DataFieldReader::ReadPoints(reader, "vertices", mesh.vertices))
        return false;
    if (mesh.vertices.size() < minPoints) {
        reader.fail("vertices", std::to_string(mesh.vertices.size()) + " points, an outline needs at least " +
                                    std::to_string(minPoints));
        return false;
    }
    if (mesh.vertices.size() > SourceMeshReader::kMaxEnemyPoints) {
        reader.fail("vertices", std::to_string(mesh.vertices.size()) + " points, an enemy has at most " +
                                    std::to_string(SourceMeshReader::kMaxEnemyPoints));
        return false;
    }
    // Comes after the size limits, so the edge comparisons run on a bounded number of points.
    if (auto problem = OutlineCheck::SimpleProblem(mesh.vertices)) {
        reader.fail("vertices", *problem);
        return false;
    }
    return true;
}

// Needs vertices already read and accepted, as both the count and the fit are checked against
// them.
bool ReadCoordinates(engine::JsonObjectReader& reader, SourceMesh& mesh) {
    if (!DataFieldReader::ReadPoints(reader, "uvs", mesh.uvs)) return false;
    if (mesh.uvs.size() != mesh.vertices.size()) {
        reader.fail("uvs", std::to_string(mesh.uvs.size()) + " coordinates for " +
                               std::to_string(mesh.vertices.size()) + " points");
        return false;
    }
    if (std::string problem = MappingProblem(mesh); !problem.empty()) {
        reader.fail("uvs", problem);
        return false;
    }
    return true;
}

}  // namespace

void SourceMeshReader::ReadBody(engine::JsonObjectReader& reader, SourceMesh& mesh) {
    if (!ReadOutline(reader, mesh, kMinBodyPoints)) return;
    if (!reader.require("uvs") || !ReadCoordinates(reader, mesh)) return;
    if (!EstimableFromFirstPoints(mesh)) {
        reader.fail("uvs",
                    "no point among 1.." + std::to_string(kMinBodyPoints - 1) +
                        " differs from point 0 by 0.1 in both u and v, so the mapping cannot be estimated");
    }
}

// A hole may be as small as a triangle and may omit its coordinates; if given, they must still
// match its points.
void SourceMeshReader::ReadHole(engine::JsonObjectReader& reader, SourceMesh& mesh) {
    if (!ReadOutline(reader, mesh, 3)) return;
    // The result can be ignored: a wrong count or bad mapping is already recorded in reader, and
    // no later step depends on it.
    if (reader.has("uvs")) ReadCoordinates(reader, mesh);
}

}  // namespace Game

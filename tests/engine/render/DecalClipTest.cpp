/*
 * Checks how a square decal is cut to the shape of a mesh. Each coverage case clips a 4 by 4 body
 * and compares the remaining area with a value known from geometry, then tests every output vertex
 * for position and UV. Separate tests cover unusable input, triangle winding and interpolated
 * depth.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DecalClip.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Sums half the cross product of two edges per triangle, in x and y only. The absolute value
// ignores winding, and overlapping triangles would count twice, so an exact match also rules out
// overlaps that add area.
float area(const Mesh& m) {
    float total = 0.f;
    // Adding 2 to t, rather than subtracting it from the size, keeps an empty list from wrapping
    // round the unsigned type.
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const glm::vec3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                        c = m.vertices[m.triangles[t + 2]];
        total += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return total;
}

// A 4×4 body centred on the origin, split into two triangles (the way a triangulated polygon arrives).
Mesh body() {
    return Mesh::quad({4.f, 4.f});
}

struct Case {
    const char* name;
    DecalSquare decal;
    float expectedArea;
};

class DecalCoverage : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(DecalCoverage, KeepsOnlyTheAreaTheBodyAndTheSquareShare) {
    const Case& c = GetParam();
    const Mesh clipped = DecalClip::clip(body(), c.decal);
    EXPECT_TRUE(clipped.isValid()) << c.name;
    EXPECT_NEAR(area(clipped), c.expectedArea, 1e-4f) << c.name;
    for (std::size_t i = 0; i < clipped.vertices.size(); ++i) {
        const glm::vec3& p = clipped.vertices[i];
        const glm::vec2& uv = clipped.uvs[i];
        EXPECT_LE(std::abs(p.x), 2.f + 1e-4f) << c.name;
        EXPECT_LE(std::abs(p.y), 2.f + 1e-4f) << c.name;
        // Unlike the positions, the UVs get no tolerance: rounding at a cut must not push them
        // outside 0 to 1.
        EXPECT_TRUE(uv.x >= 0.f && uv.x <= 1.f && uv.y >= 0.f && uv.y <= 1.f) << c.name;
        // UVs are the point's position in the decal's own square.
        const float a = glm::radians(c.decal.rotationDegrees);
        const glm::vec2 d = glm::vec2(p) - c.decal.centre;
        // Turns the offset back by the decal's angle. For size 2 at 45 degrees, the point (1.414,
        // 0) becomes (1, -1), which gives UV (1, 0).
        const glm::vec2 local(d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a));
        EXPECT_NEAR(uv.x, local.x / c.decal.size + 0.5f, 1e-4f) << c.name;
        EXPECT_NEAR(uv.y, local.y / c.decal.size + 0.5f, 1e-4f) << c.name;
    }
}

// The corner square spans 1 to 3 on both axes and the body ends at 2, leaving 1 by 1. The turned
// square of size 2 reaches only 1.41 from the centre, so all 4 units stay.
INSTANTIATE_TEST_SUITE_P(Squares, DecalCoverage,
                         ::testing::Values(Case{"inside", {{0.5f, -0.5f}, 1.f, 0.f}, 1.f},
                                           Case{"over a corner", {{2.f, 2.f}, 2.f, 0.f}, 1.f},
                                           Case{"over an edge", {{0.f, -2.f}, 1.f, 0.f}, 0.5f},
                                           Case{"turned, inside", {{0.f, 0.f}, 2.f, 45.f}, 4.f},
                                           // A diamond on the edge: half of it is on the body.
                                           Case{"turned, over an edge", {{2.f, 0.f}, 1.f, 45.f}, 0.5f},
                                           Case{"outside", {{5.f, 5.f}, 1.f, 10.f}, 0.f},
                                           Case{"bigger than the body", {{0.f, 0.f}, 10.f, 30.f}, 16.f}));

TEST(DecalClip, UntrustedInputGivesNothingOrSkipsTheBadTriangle) {
    const Mesh m = body();
    EXPECT_TRUE(DecalClip::clip(m, {{0.f, 0.f}, 0.f, 0.f}).empty());
    EXPECT_TRUE(DecalClip::clip(m, {{0.f, 0.f}, std::nanf(""), 0.f}).empty());
    std::vector<int> triangles = m.triangles;
    // One triangle has an index past the vertices and one a negative index. The area must still be
    // 1, so the good triangles are kept.
    triangles.insert(triangles.end(), {0, 9, 1, -1, 0, 1});
    const Mesh clipped = DecalClip::clip(m.vertices, triangles, {{0.f, 0.f}, 1.f, 0.f});
    EXPECT_NEAR(area(clipped), 1.f, 1e-4f);
}

TEST(DecalClip, KeepsWindingAndInterpolatesDepth) {
    Mesh slope;
    slope.vertices = {{-1.f, -1.f, 0.f}, {1.f, -1.f, 2.f}, {0.f, 1.f, 1.f}};
    slope.triangles = {0, 1, 2};  // counter-clockwise
    // The square covers x from -0.5 to 0.5 and y from -1 to 0, which lies wholly within the
    // triangle, so its corners are new points whose depth has to be interpolated.
    const Mesh clipped = DecalClip::clip(slope, {{0.f, -0.5f}, 1.f, 0.f});
    ASSERT_GE(clipped.triangleCount(), 1);
    for (int t = 0; t < clipped.triangleCount(); ++t) {
        const glm::vec3 a = clipped.vertices[clipped.triangles[3 * t]],
                        b = clipped.vertices[clipped.triangles[3 * t + 1]],
                        c = clipped.vertices[clipped.triangles[3 * t + 2]];
        // A positive signed area means counter-clockwise, and it also rejects triangles with no
        // area.
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0.f);
    }
    // The triangle lies on the plane z = x + 1: cut points must stay on it.
    for (const glm::vec3& p : clipped.vertices) EXPECT_NEAR(p.z, 1.f + p.x, 1e-4f);
}

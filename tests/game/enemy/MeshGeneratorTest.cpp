/*
 * Builds square and irregular bodies, cuts pieces out of them, and checks that areas, pieces,
 * triangles and collider paths agree. Data runs one way: an outline with holes goes into the
 * generator, UpdateMesh turns it and any pending cut into pieces and triangles, and the collider
 * paths are then generated from those pieces. Cuts accumulate, so a second carve starts from what
 * the first one left. MeshSize is in squared fixed-point units, 1000 to a mesh unit, so one square
 * mesh unit reads as 1e6.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SyntheticBodies.h"
#include "game/enemy/ColliderPaths.h"
#include "game/enemy/MeshGenerator.h"

namespace Game {
namespace {

using Path = std::vector<glm::vec2>;

// An axis-aligned square outline with `perSide` points on each side (the body mesh needs at least
// 51 vertices), counter-clockwise.
Path Square(float x0, float y0, float x1, float y1, int perSide = 16) {
    Path path;
    auto edge = [&](glm::vec2 a, glm::vec2 b) {
        // Each edge emits its start but not its end, which the next edge supplies, so no corner
        // appears twice. The default 16 per side gives 64 vertices.
        for (int i = 0; i < perSide; ++i) path.push_back(a + (b - a) * (static_cast<float>(i) / perSide));
    };
    edge({x0, y0}, {x1, y0});
    edge({x1, y0}, {x1, y1});
    edge({x1, y1}, {x0, y1});
    edge({x0, y1}, {x0, y0});
    return path;
}

// Counter-clockwise as long as x0 < x1 and y0 < y1. Four points are enough here because these
// outlines serve only as cuts, which carry no texture coordinates.
Path Rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Signed: positive when a, b, c run counter-clockwise, negative when clockwise.
double TriangleArea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return 0.5 * (double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
}

// Area covered by the mesh, in mesh units squared (vertices come wound clockwise).
double MeshArea(const MeshData& mesh) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        // Subtracting the negative area of a clockwise triangle adds to the sum. A triangle wound
        // the wrong way lowers the total, and overlapping ones count twice, so either fault shows
        // up as a wrong area.
        sum -= TriangleArea(mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]);
    }
    return sum;
}

class MeshGeneratorTest : public ::testing::Test {
  protected:
    // The collider reads the pieces that UpdateMesh produces, so it has to be generated last.
    void Build(const Path& outline, const std::vector<Path>& holes = {}) {
        generator.Init(outline, Testing::PlanarUvs(outline), holes);
        generator.UpdateMesh();
        collider.Generate(generator.PolygonsDictionary(), generator.KPrecision());
    }
    void Carve(const Path& cut) {
        generator.AddCutPoints(cut);
        generator.UpdateMesh();
        collider.Generate(generator.PolygonsDictionary(), generator.KPrecision());
    }

    // Both live for one test and keep their state between carves, which lets a test ask what the
    // latest cut changed.
    MeshGenerator generator;
    ColliderPaths collider;
};

TEST_F(MeshGeneratorTest, EmptyCutMeasuresTheOutlineMinusItsHoles) {
    Build(Square(-2, -2, 2, 2), {Square(-1, -1, 0, 0, 4), Square(0.5f, 0.5f, 1.5f, 1.0f, 3)});
    EXPECT_FLOAT_EQ(generator.MeshSize(), (16.f - 1.f - 0.5f) * 1e6f);
    // Each hole is a piece of its own beside the outline, with its own collider path.
    EXPECT_EQ(generator.PolygonsDictionary().size(), 3u);
    EXPECT_EQ(collider.Paths().size(), 3u);
    EXPECT_NEAR(MeshArea(generator.Mesh()), 14.5, 1e-4);
}

TEST_F(MeshGeneratorTest, EmptyCutOnAnIrregularOutlineUsesTruncatedFixedPoint) {
    const Testing::SyntheticBody body = Testing::BlobbyStar(90);
    Build(body.outline);
    // The shoelace area of the outline as converted: trunc(x·1000), the product in single precision.
    double expected = 0;
    const std::size_t n = body.outline.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto a = body.outline[j] * 1000.f, b = body.outline[i] * 1000.f;
        // Scaling stays in float and only the result is widened, since a double product could fall
        // on the other side of a whole number and truncate differently. With this order of terms a
        // counter-clockwise outline sums to minus twice its area, hence the negation and halving
        // below.
        expected += (std::trunc(double(a.x)) + std::trunc(double(b.x))) *
                    (std::trunc(double(a.y)) - std::trunc(double(b.y)));
    }
    expected = -expected / 2;
    EXPECT_FLOAT_EQ(generator.MeshSize(), static_cast<float>(expected));
    EXPECT_NEAR(MeshArea(generator.Mesh()), expected / 1e6, 1e-3);
}

TEST_F(MeshGeneratorTest, FixedPointTruncatesTowardsZero) {
    // -1234.5 becomes -1234, where rounding down would give -1235.
    EXPECT_EQ(generator.ToIntPoint({1.2345f, -1.2345f}), engine::IntPoint(1234, -1234));
    EXPECT_EQ(generator.ToIntPoint({-0.0009f, 0.0009f}), engine::IntPoint(0, 0));
    EXPECT_FALSE(generator.ToIntPoint({std::numeric_limits<float>::quiet_NaN(), 0.f}));
    EXPECT_FALSE(generator.ToIntPoint({1e30f, 0.f}));
    EXPECT_EQ(generator.IntPointToVector3({1500, -250}), glm::vec3(1.5f, -0.25f, 0.f));
    // The point with the infinite coordinate is dropped on its own, and the other three stay in
    // the cut.
    generator.AddCutPoints(Path{{0.f, 0.f}, {INFINITY, 0.f}, {1.f, 0.f}, {1.f, 1.f}});
    EXPECT_EQ(generator.CutPath().size(), 3u);
}

struct SliverCase {
    float width;
    bool kept;
};

class MeshGeneratorSliverTest : public MeshGeneratorTest, public ::testing::WithParamInterface<SliverCase> {};

TEST_P(MeshGeneratorSliverTest, CrumbsBelowTheThresholdFallAway) {
    // A strip cut across the body leaves a sliver of width w along its left edge: 4·w square units.
    const float w = GetParam().width;
    Build(Square(-2, -2, 2, 2));
    // The cut reaches past the body at top and bottom, so it separates the sliver completely. The
    // main part keeps x from -1.5 to 2, which is 3.5 by 4.
    Carve(Rect(-2.f + w, -3.f, -1.5f, 3.f));
    const float main = 3.5f * 4.f * 1e6f;
    const float sliver = 4.f * w * 1e6f;
    if (GetParam().kept) {
        EXPECT_EQ(generator.PolygonsDictionary().size(), 2u);
        // Truncation to fixed point can move the cut's edge by one unit (4000 square units here).
        EXPECT_NEAR(generator.MeshSize(), main + sliver, 4100.f);
    } else {
        EXPECT_EQ(generator.PolygonsDictionary().size(), 1u);
        EXPECT_EQ(collider.Paths().size(), 1u);
        EXPECT_NEAR(generator.MeshSize(), main, 100.f);
        EXPECT_NEAR(MeshArea(generator.Mesh()), 14.0, 1e-3);
        // Gone for good: a later cut elsewhere does not bring it back.
        Carve(Rect(1.5f, 1.5f, 3.f, 3.f));
        EXPECT_EQ(generator.PolygonsDictionary().size(), 1u);
        // Only the corner from 1.5 to 2 in both directions lies on the body, so 0.25 square units
        // go.
        EXPECT_NEAR(generator.MeshSize(), main - 0.25f * 1e6f, 100.f);
    }
}

// The widths bracket the threshold: 0.016 leaves 64,000 square fixed-point units and falls away,
// 0.02 leaves 80,000 and stays.
INSTANTIATE_TEST_SUITE_P(Widths, MeshGeneratorSliverTest,
                         ::testing::Values(SliverCase{0.015f, false}, SliverCase{0.016f, false},
                                           SliverCase{0.02f, true}, SliverCase{0.1f, true}),
                         [](const ::testing::TestParamInfo<SliverCase>& testCase) {
                             // Test names can't hold a decimal point, so 0.015 becomes Width150.
                             // Adding 0.5 rounds to nearest, as the float product may land just
                             // under the whole number.
                             return "Width" +
                                    std::to_string(static_cast<int>(testCase.param.width * 10000.f + 0.5f));
                         });

TEST_F(MeshGeneratorTest, PiercingCutMakesAHole) {
    Build(Square(-2, -2, 2, 2));
    Carve(Rect(-0.5f, -0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(generator.MeshSize(), 15e6f);
    ASSERT_EQ(collider.Paths().size(), 2u);
    const auto& pieces = generator.PolygonsDictionary();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[1].isHole);
    // parent and holes are indices into the dictionary, and here the outer piece comes before its
    // hole.
    EXPECT_EQ(pieces[1].parent, 0);
    EXPECT_EQ(pieces[0].holes, std::vector<int>{1});
    // The mesh goes around the hole: the right area, and nothing inside it.
    const MeshData& mesh = generator.Mesh();
    EXPECT_NEAR(MeshArea(mesh), 15.0, 1e-4);
    // The area alone could still match if triangles inside the hole made up for gaps elsewhere, so
    // the centroids are checked too.
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const glm::vec3 c = (mesh.vertices[i] + mesh.vertices[i + 1] + mesh.vertices[i + 2]) / 3.f;
        EXPECT_FALSE(std::abs(c.x) < 0.5f && std::abs(c.y) < 0.5f) << c.x << ", " << c.y;
    }
}

TEST_F(MeshGeneratorTest, MeshIsATriangleListWoundP0P2P1) {
    Build(Square(-2, -2, 2, 2), {Square(-1, -1, 0, 0, 4)});
    const MeshData& mesh = generator.Mesh();
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.vertices.size(), mesh.TriangleCount() * 3);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.vertices.size());
    // Triangles share no vertices, so the indices simply count up.
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) EXPECT_EQ(mesh.indices[i], static_cast<int>(i));
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        // p0, p2, p1 of a counter-clockwise triangle: the emitted order runs clockwise, and the normal is
        // that of the counter-clockwise order.
        EXPECT_LT(TriangleArea(mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]), 0.0);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(mesh.normals[i + k], glm::vec3(0.f, 0.f, 1.f));
            EXPECT_EQ(mesh.vertices[i + k].z, 0.f);
            EXPECT_EQ(mesh.uvs[i + k],
                      generator.TextureMapping().Map(mesh.vertices[i + k].x, mesh.vertices[i + k].y));
        }
    }
    // Planar UVs over [-2, 2]²: the mapping puts the corner (2, 2) at (1, 1).
    EXPECT_NEAR(generator.TextureMapping().Map(2.f, 2.f).x, 1.f, 1e-3f);
    EXPECT_NEAR(generator.TextureMapping().Map(2.f, 2.f).y, 1.f, 1e-3f);
}

TEST_F(MeshGeneratorTest, CutThatMissesChangesNothingAndCutThatCoversLeavesNothing) {
    Build(Square(-2, -2, 2, 2));
    // A copy, because the next carve updates the dictionary.
    const auto before = generator.PolygonsDictionary().front();
    Carve(Rect(5, 5, 6, 6));
    EXPECT_FLOAT_EQ(generator.MeshSize(), 16e6f);
    ASSERT_EQ(generator.PolygonsDictionary().size(), 1u);
    EXPECT_EQ(generator.PolygonsDictionary().front().id, before.id);
    EXPECT_FALSE(collider.Changed()[0]);

    Carve(Rect(-3, -3, 3, 3));
    EXPECT_EQ(generator.MeshSize(), 0.f);
    EXPECT_TRUE(generator.PolygonsDictionary().empty());
    EXPECT_EQ(generator.Mesh().TriangleCount(), 0u);
    EXPECT_TRUE(collider.Paths().empty());
}

TEST_F(MeshGeneratorTest, IslandsCountOnceAndAreNeitherDrawnNorKept) {
    // Outline, hole, and an island inside the hole, all from the source meshes.
    Build(Square(-2, -2, 2, 2), {Square(-1, -1, 1, 1, 4), Square(-0.5f, -0.5f, 0.5f, 0.5f, 4)});
    // The first measurement includes the island, 16 - 4 + 1 = 13, although neither the pieces nor
    // the mesh hold it. The empty cut then measures only the kept pieces, giving 12.
    EXPECT_FLOAT_EQ(generator.MeshSize(), (16.f - 4.f + 1.f) * 1e6f);
    EXPECT_EQ(generator.PolygonsDictionary().size(), 2u);
    EXPECT_NEAR(MeshArea(generator.Mesh()), 12.0, 1e-4);
    Carve({});
    EXPECT_FLOAT_EQ(generator.MeshSize(), 12e6f);
}

TEST_F(MeshGeneratorTest, PiecesTheCutMissesKeepTheirTrianglesAndColliderPaths) {
    // Two separate bodies; carving the right one must leave the left one as it was.
    Path outline = Square(-4, -1, -2, 1);
    // The second square is passed as a hole but lies outside the outline, so it becomes a separate
    // solid body.
    Build(outline, {Square(2, -1, 4, 1, 4)});
    ASSERT_EQ(generator.PolygonsDictionary().size(), 2u);
    const BodyPiece* left = &generator.PolygonsDictionary()[0];
    // The order of the pieces is not assumed; the sign of x tells which body is the left one.
    if (left->contour.front().x > 0) left = &generator.PolygonsDictionary()[1];
    const auto leftId = left->id;
    const auto leftTriangles = left->triangles;
    Carve(Rect(3.5f, -3, 5, 3));
    ASSERT_EQ(generator.PolygonsDictionary().size(), 2u);
    int unchanged = 0;
    for (std::size_t i = 0; i < generator.PolygonsDictionary().size(); ++i) {
        const BodyPiece& piece = generator.PolygonsDictionary()[i];
        if (piece.id != leftId) continue;
        ++unchanged;
        EXPECT_EQ(piece.triangles, leftTriangles);
        EXPECT_FALSE(collider.Changed()[i]);
    }
    // Without this count the loop would pass unnoticed if no piece kept the old id.
    EXPECT_EQ(unchanged, 1);
    EXPECT_FLOAT_EQ(generator.MeshSize(), (4.f + 3.f) * 1e6f);
}

TEST_F(MeshGeneratorTest, ColliderPathsAreTheContoursInMeshUnits) {
    Build(Square(-2, -2, 2, 2));
    Carve(Rect(-0.5f, -0.5f, 0.5f, 0.5f));
    const auto& pieces = generator.PolygonsDictionary();
    ASSERT_EQ(collider.Paths().size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_EQ(collider.Paths()[i].size(), pieces[i].contour.size());
        for (std::size_t k = 0; k < pieces[i].contour.size(); ++k) {
            // Compared exactly, so both conversions from fixed point must give identical floats,
            // in the same piece and point order.
            EXPECT_EQ(glm::vec3(collider.Paths()[i][k], 0.f),
                      generator.IntPointToVector3(pieces[i].contour[k]));
        }
    }
}

TEST_F(MeshGeneratorTest, ACopyCarvesIndependently) {
    Build(Square(-2, -2, 2, 2));
    // Copied after the build, so both start at 16. The original loses its left half and the copy a
    // strip 1 by 4, and the last two checks show that neither cut reached the other's mesh.
    MeshGenerator copy = generator;
    Carve(Rect(-3, -3, 0, 3));
    EXPECT_FLOAT_EQ(generator.MeshSize(), 8e6f);
    EXPECT_FLOAT_EQ(copy.MeshSize(), 16e6f);
    copy.AddCutPoints(Rect(1, -3, 3, 3));
    copy.UpdateMesh();
    EXPECT_FLOAT_EQ(copy.MeshSize(), 12e6f);
    EXPECT_NEAR(MeshArea(copy.Mesh()), 12.0, 1e-4);
    EXPECT_NEAR(MeshArea(generator.Mesh()), 8.0, 1e-4);
}

}  // namespace
}  // namespace Game

/*
 * Triangulates sets of integer rings and checks the result by area or triangle by triangle.
 * Triangulate hands the rings over as pointers, checks the returned success flag and passes the
 * triangles on to Area or SameTriangles. The region cases pair rings with an area worked out by
 * hand or from the polygons themselves; the tests after them cover repeatability, degenerate rings
 * and crossing edges.
 */
#include <gtest/gtest.h>

#include "GeometryTestShapes.h"
#include "engine/geometry/PolygonClipper.h"
#include "engine/geometry/Triangulator.h"

namespace engine {
namespace {

using testing::Circle;
using testing::Rect;
using testing::Reversed;
using testing::RotatedStart;

// Half the cross product of the two edges leaving p0, positive for counter-clockwise corners:
// (0,0), (10,0), (0,10) gives 0.5 * (10 * 10 - 0 * 0) = 50.
double SignedArea(const Triangle& t) {
    return 0.5 * ((t.p1.x - t.p0.x) * (t.p2.y - t.p0.y) - (t.p2.x - t.p0.x) * (t.p1.y - t.p0.y));
}

std::vector<Triangle> Triangulate(const IntPaths& rings, bool expectSuccess = true) {
    std::vector<const IntPath*> pointers;
    for (const IntPath& r : rings) pointers.push_back(&r);
    std::vector<Triangle> out;
    EXPECT_EQ(Triangulator::triangulate(pointers, out), expectSuccess);
    return out;
}

double Area(const std::vector<Triangle>& triangles) {
    double sum = 0;
    for (const Triangle& t : triangles) sum += SignedArea(t);
    return sum;
}

// Compares order as well as content: the same triangle listed from another corner counts as
// different.
bool SameTriangles(const std::vector<Triangle>& a, const std::vector<Triangle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].p0 != b[i].p0 || a[i].p1 != b[i].p1 || a[i].p2 != b[i].p2) return false;
    }
    return true;
}

// The area must be positive, because the test also scales its tolerance by it.
struct RegionCase {
    const char* name;
    IntPaths rings;
    double area;
};

class TriangulatorRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(TriangulatorRegionTest, CoversExactlyTheEvenOddRegionWithCounterClockwiseTriangles) {
    const RegionCase& c = GetParam();
    const auto triangles = Triangulate(c.rings);
    EXPECT_NEAR(Area(triangles), c.area, 1e-6 * c.area);
    // A matching sum alone could hide a clockwise triangle cancelling out surplus area elsewhere.
    for (const Triangle& t : triangles) EXPECT_GT(SignedArea(t), 0.0);
}

// IslandInHole expects 100² - 80² + 40² = 5200, and the touching hole is a triangle of 20 * 30 / 2
// = 300. ManyHoles takes its area from the rounded polygons, since pi * r² would be off by more
// than the tolerance. The names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Regions, TriangulatorRegionTest,
    ::testing::Values(
        RegionCase{"Square", {Rect(0, 0, 100, 100)}, 10000},
        RegionCase{"ClockwiseSquare", {Reversed(Rect(0, 0, 100, 100))}, 10000},
        RegionCase{"SquareWithHole", {Rect(0, 0, 100, 100), Reversed(Rect(20, 20, 40, 40))}, 10000 - 400},
        // The hole wound like its outline: parity, not winding, decides.
        RegionCase{"HoleWoundLikeOutline", {Rect(0, 0, 100, 100), Rect(20, 20, 40, 40)}, 10000 - 400},
        RegionCase{"IslandInHole",
                   {Rect(0, 0, 100, 100), Rect(10, 10, 90, 90), Rect(30, 30, 70, 70)},
                   10000 - 6400 + 1600},
        RegionCase{"HoleTouchingOutlineAtAVertex",
                   {Rect(0, 0, 100, 100), Reversed(IntPath{{0, 50}, {30, 40}, {30, 60}})},
                   10000 - 300},
        RegionCase{"RepeatedPointsAndCollinearRun",
                   {IntPath{{0, 0}, {0, 0}, {50, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}}},
                   10000},
        RegionCase{"ManyHoles",
                   {Circle(0, 0, 10000, 200), Circle(-4000, 0, 2000, 50), Circle(4000, 0, 2000, 50)},
                   PolygonClipper::signedArea(Circle(0, 0, 10000, 200)) -
                       2 * PolygonClipper::signedArea(Circle(0, 0, 2000, 50))}),
    [](const ::testing::TestParamInfo<RegionCase>& testCase) { return std::string(testCase.param.name); });

TEST(TriangulatorTest, SameShapeGivesSameTrianglesWhateverTheRingStartOrder) {
    // A grid-aligned shape has many co-circular points, where ties could be broken either way.
    const IntPath outline{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {200, 200}, {100, 200}, {0, 200}, {0, 100}};
    const IntPath hole = Reversed(Rect(50, 50, 150, 150));
    const auto reference = Triangulate({outline, hole});
    EXPECT_TRUE(SameTriangles(reference, Triangulate({RotatedStart(outline, 3), RotatedStart(hole, 2)})));
    EXPECT_TRUE(SameTriangles(reference, Triangulate({hole, outline})));
    EXPECT_TRUE(SameTriangles(reference, Triangulate({Reversed(outline), Reversed(hole)})));
}

// Triangulate expects success by default, so each line demands a true return as well as an empty
// list.
TEST(TriangulatorTest, DegenerateInputGivesNothingRatherThanFailing) {
    EXPECT_TRUE(Triangulate({}).empty());
    EXPECT_TRUE(Triangulate({IntPath{{0, 0}, {10, 10}}}).empty());
    EXPECT_TRUE(Triangulate({IntPath{{0, 0}, {0, 0}, {0, 0}}}).empty());
    EXPECT_TRUE(Triangulate({IntPath{{0, 0}, {10, 10}, {20, 20}, {30, 30}}}).empty());
    // A ring traced twice cancels itself out.
    EXPECT_TRUE(Triangulate({Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)}).empty());
}

TEST(TriangulatorTest, CrossingEdgesDoNotBreakIt) {
    // A bow tie and two overlapping squares: invalid for a polygon, but must never crash.
    const auto bowTie = Triangulate({IntPath{{0, 0}, {100, 100}, {100, 0}, {0, 100}}});
    // The edges cross at (50,50), leaving two triangles of 100 * 50 / 2 = 2500 each. Their
    // windings are opposite in the ring, yet both must count as positive.
    EXPECT_NEAR(Area(bowTie), 5000.0, 1e-6);
    const auto overlap = Triangulate({Rect(0, 0, 100, 100), Rect(50, 50, 150, 150)});
    // The shared 50 by 50 corner is covered twice, so even-odd drops it from both squares: 15000
    // remains.
    EXPECT_NEAR(Area(overlap), 20000.0 - 2 * 2500.0, 1e-6);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <map>

#include "GeometryTestShapes.h"
#include "engine/core/Log.h"
#include "engine/geometry/PolygonClipper.h"

namespace engine {
namespace {

using testing::Circle;
using testing::Rect;
using testing::Reversed;

std::optional<IntPolyTree> Difference(const IntPaths& subjects, const IntPath& clip) {
    std::vector<const IntPath*> pointers;
    for (const IntPath& s : subjects) pointers.push_back(&s);
    return PolygonClipper::difference(pointers, clip);
}

double TotalArea(const IntPolyTree& tree) {
    double sum = 0;
    for (const auto& node : tree.nodes) sum += PolygonClipper::signedArea(node.contour);
    return sum;
}

TEST(PolygonClipperTest, SignedAreaFollowsOrientation) {
    EXPECT_DOUBLE_EQ(PolygonClipper::signedArea(Rect(0, 0, 10, 20)), 200.0);
    EXPECT_DOUBLE_EQ(PolygonClipper::signedArea(Reversed(Rect(0, 0, 10, 20))), -200.0);
    EXPECT_DOUBLE_EQ(PolygonClipper::signedArea({{0, 0}, {5, 5}}), 0.0);
    // Exact for half-integer results, which is what keeps area sums independent of order.
    EXPECT_DOUBLE_EQ(PolygonClipper::signedArea({{0, 0}, {3, 0}, {0, 1}}), 1.5);
}

TEST(PolygonClipperTest, DifferenceCutsACornerOff) {
    auto tree = Difference({Rect(0, 0, 100, 100)}, Rect(50, 50, 150, 150));
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->nodes.size(), 1u);
    EXPECT_FALSE(tree->nodes[0].isHole);
    EXPECT_EQ(tree->nodes[0].parent, -1);
    EXPECT_DOUBLE_EQ(TotalArea(*tree), 7500.0);
}

TEST(PolygonClipperTest, PiercingCutBecomesAHoleUnderItsOutline) {
    auto tree = Difference({Rect(0, 0, 100, 100)}, Rect(40, 40, 60, 60));
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->nodes.size(), 2u);
    EXPECT_FALSE(tree->nodes[0].isHole);
    EXPECT_TRUE(tree->nodes[1].isHole);
    EXPECT_EQ(tree->nodes[1].parent, 0);
    EXPECT_DOUBLE_EQ(PolygonClipper::signedArea(tree->nodes[0].contour), 10000.0);
    EXPECT_DOUBLE_EQ(PolygonClipper::signedArea(tree->nodes[1].contour), -400.0);
}

TEST(PolygonClipperTest, NestedSubjectsFollowEvenOddWhateverTheirWinding) {
    // Outline, hole and island all wound the same way: even-odd still makes the middle ring a hole.
    auto tree = Difference({Rect(0, 0, 100, 100), Rect(20, 20, 80, 80), Rect(40, 40, 60, 60)}, {});
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->nodes.size(), 3u);
    // Depth-first: outline, its hole, the island inside the hole.
    EXPECT_FALSE(tree->nodes[0].isHole);
    EXPECT_TRUE(tree->nodes[1].isHole);
    EXPECT_EQ(tree->nodes[1].parent, 0);
    EXPECT_FALSE(tree->nodes[2].isHole);
    EXPECT_EQ(tree->nodes[2].parent, 1);
    EXPECT_DOUBLE_EQ(TotalArea(*tree), 10000.0 - 3600.0 + 400.0);
}

TEST(PolygonClipperTest, EmptyClipNormalisesTheSubject) {
    // A ring with a repeated point and a collinear point, and a self-crossing bow tie.
    IntPath messy{{0, 0}, {50, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}};
    IntPath bowTie{{200, 0}, {300, 100}, {300, 0}, {200, 100}};
    auto tree = Difference({messy, bowTie}, {});
    ASSERT_TRUE(tree);
    std::size_t outers = 0;
    for (const auto& node : tree->nodes) {
        EXPECT_FALSE(node.isHole);
        ++outers;
        if (node.contour.size() == 4) {
            EXPECT_DOUBLE_EQ(PolygonClipper::signedArea(node.contour), 10000.0);
        }
    }
    // The bow tie comes out as its two triangles.
    EXPECT_EQ(outers, 3u);
    EXPECT_DOUBLE_EQ(TotalArea(*tree), 10000.0 + 2 * 2500.0);
}

TEST(PolygonClipperTest, OutputNeverTouchesItself) {
    // A cut whose corner lands exactly on the outline makes the rest touch itself at that point;
    // strictly simple output splits it there instead.
    IntPath body{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    IntPath cut{{50, 100}, {20, 40}, {80, 40}};  // apex on the top edge
    auto tree = Difference({body}, cut);
    ASSERT_TRUE(tree);
    for (const auto& node : tree->nodes) {
        std::map<std::pair<std::int64_t, std::int64_t>, int> seen;
        for (const IntPoint& p : node.contour) {
            const int times = ++seen[std::make_pair(p.x, p.y)];
            EXPECT_EQ(times, 1);
        }
    }
    EXPECT_DOUBLE_EQ(TotalArea(*tree), 10000.0 - 1800.0);
}

TEST(PolygonClipperTest, DegenerateClipsAddNothing) {
    const IntPath body = Rect(0, 0, 100, 100);
    for (const IntPath& clip :
         {IntPath{}, IntPath{{10, 10}}, IntPath{{10, 10}, {90, 90}}, IntPath{{10, 10}, {50, 50}, {90, 90}}}) {
        auto tree = Difference({body}, clip);
        ASSERT_TRUE(tree);
        EXPECT_DOUBLE_EQ(TotalArea(*tree), 10000.0);
    }
}

TEST(PolygonClipperTest, CutMissingOrCoveringTheBody) {
    auto missed = Difference({Circle(0, 0, 1000, 40)}, Rect(5000, 5000, 6000, 6000));
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->nodes.size(), 1u);
    auto covered = Difference({Circle(0, 0, 1000, 40)}, Rect(-2000, -2000, 2000, 2000));
    ASSERT_TRUE(covered);
    EXPECT_TRUE(covered->nodes.empty());
}

TEST(PolygonClipperTest, RejectsCoordinatesBeyondItsRangeWithoutThrowing) {
    LogCapture capture;
    const std::int64_t huge = std::int64_t{1} << 62;
    auto tree = Difference({Rect(0, 0, huge, huge)}, Rect(0, 0, 10, 10));
    EXPECT_FALSE(tree);
    EXPECT_EQ(capture.count("[Geometry]"), 1);
}

}  // namespace
}  // namespace engine

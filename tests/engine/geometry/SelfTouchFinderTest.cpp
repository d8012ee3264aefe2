#include <gtest/gtest.h>

#include <cmath>

#include "GeometryTestShapes.h"
#include "engine/geometry/SelfTouchFinder.h"

namespace engine {
namespace {

// A half disc of many points closed by its diameter, one long edge; with dip, its middle point is pulled
// down onto that diameter.
IntPath HalfDisc(bool dip) {
    constexpr int kPoints = 10000;
    IntPath ring;
    for (int i = 0; i <= kPoints; ++i) {
        const double t = M_PI * i / kPoints;
        ring.emplace_back(std::llround(100000 * std::cos(t)), std::llround(100000 * std::sin(t)));
    }
    if (dip) ring[kPoints / 2] = {0, 0};
    return ring;
}

TEST(SelfTouchFinderTest, FindsRingsThatVisitAPointTwiceOrLieOnThemselves) {
    struct Case {
        const char* what;
        IntPath ring;
        bool touches;
    };
    const std::int64_t huge = std::int64_t{1} << 40;
    const Case cases[] = {
        {"square", testing::Rect(0, 0, 100, 100), false},
        {"fine circle", testing::Circle(0, 0, 100000, 4000), false},
        {"collinear run along an edge", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}, false},
        // Two squares joined at one corner, walked as one ring.
        {"bow tie through one point", {{0, 0}, {50, 50}, {100, 0}, {100, 100}, {50, 50}, {0, 100}}, true},
        // A notch whose tip reaches back to the ring's own bottom edge, between its corners.
        {"corner on its own edge",
         {{0, 0}, {100, 0}, {100, 100}, {60, 100}, {50, 0}, {40, 100}, {0, 100}},
         true},
        {"corner on the long chord of a fine half disc", HalfDisc(true), true},
        {"fine half disc", HalfDisc(false), false},
        {"coordinates too large to decide exactly", testing::Rect(0, 0, huge, huge), true},
    };
    for (const Case& c : cases) EXPECT_EQ(SelfTouchFinder::touchesItself(c.ring), c.touches) << c.what;
}

}  // namespace
}  // namespace engine

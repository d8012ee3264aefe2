/*
 * Feeds outlines with duplicates, spikes, collinear runs and non-finite points to the sanitizer
 * and checks that each result is either empty or a loop Box2D builds a chain from, wound the
 * requested way. Loops pass isValidLoop before they reach a b2ChainShape, so the sanitizer's own
 * rule is tested against the engine's. Fixed cases also pin the number of points left, which the
 * generated outlines do not.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/geometry/ChainPathSanitizer.h"

namespace engine {
namespace {

using Winding = ChainPathSanitizer::Winding;
using Path = std::vector<glm::vec2>;

// The sanitizer has its own constant for the slop. If the two drifted apart, it could pass loops
// whose points Box2D finds too close.
static_assert(ChainPathSanitizer::kLinearSlop == b2_linearSlop);

// The physics engine aborts the process on a loop it dislikes, so building one is the real check.
void ExpectPhysicsAcceptsLoop(const Path& loop) {
    // On failure this leaves the helper before CreateLoop can abort the run; the calling test
    // itself goes on.
    ASSERT_TRUE(ChainPathSanitizer::isValidLoop(loop));
    std::vector<b2Vec2> vertices;
    for (const glm::vec2& p : loop) vertices.emplace_back(p.x, p.y);
    b2ChainShape chain;
    chain.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
    // CreateLoop stores the first vertex again at the end to close the loop, so four points give a
    // count of 5.
    EXPECT_EQ(chain.m_count, static_cast<int32>(vertices.size()) + 1);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kSlop = ChainPathSanitizer::kLinearSlop;

struct SanitizeCase {
    const char* name;
    Path input;
    std::size_t expectedPoints;  // 0: rejected
};

class ChainPathSanitizerCaseTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(ChainPathSanitizerCaseTest, LeavesALoopThePhysicsEngineAcceptsOrNothing) {
    const SanitizeCase& c = GetParam();
    for (Winding winding : {Winding::CounterClockwise, Winding::Clockwise}) {
        const Path loop = ChainPathSanitizer::sanitize(c.input, winding);
        EXPECT_EQ(loop.size(), c.expectedPoints);
        if (loop.empty()) continue;
        ExpectPhysicsAcceptsLoop(loop);
        EXPECT_EQ(ChainPathSanitizer::signedArea(loop) > 0, winding == Winding::CounterClockwise);
    }
}

// In SpikeWhoseEndsMeet the tip at (1, 2) goes, which leaves (1, 1) and (1, 1.002) within the
// slop, so one of them goes too. In ThinSpikeStays the spike's foot is 0.01 wide, more than the
// slop, so it survives; of six points only (1, 1) is lost, since it lies on the line from (1, 0)
// to (1, 2).
INSTANTIATE_TEST_SUITE_P(
    Paths, ChainPathSanitizerCaseTest,
    ::testing::Values(
        SanitizeCase{"CleanSquare", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
        SanitizeCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 4},
        SanitizeCase{"PointWithinSlop", {{0, 0}, {1, 0}, {1.f + kSlop * 0.5f, 0.001f}, {1, 1}, {0, 1}}, 4},
        // Exactly the slop apart still fails the physics engine's strict test.
        SanitizeCase{"PointExactlyAtSlop", {{0, 0}, {1, 0}, {1, kSlop}, {1, 1}, {0, 1}}, 4},
        SanitizeCase{"ClosingPairWithinSlop", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.001f, 0.001f}}, 4},
        SanitizeCase{"CollinearRun", {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
        SanitizeCase{"CollinearAcrossTheSeam", {{0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 4},
        SanitizeCase{"ZeroWidthSpike", {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
        SanitizeCase{"SpikeWhoseEndsMeet", {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 1.002f}, {0, 1}}, 4},
        SanitizeCase{"ThinSpikeStays", {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1.01f, 1}, {0, 1}}, 5},
        SanitizeCase{"NonFinitePoints", {{0, 0}, {kNaN, 0}, {1, 0}, {1, INFINITY}, {1, 1}, {0, 1}}, 4},
        SanitizeCase{"TooFewPoints", {{0, 0}, {1, 0}}, 0},
        SanitizeCase{"AllWithinSlop", {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}, {0, 0.002f}}, 0},
        SanitizeCase{"AllOnALine", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0}, SanitizeCase{"Empty", {}, 0}),
    [](const ::testing::TestParamInfo<SanitizeCase>& testCase) { return std::string(testCase.param.name); });

TEST(ChainPathSanitizerTest, NoisyOutlinesAlwaysComeOutValid) {
    // Dense, jittery outlines at scales where many points fall within the slop.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-1.f, 1.f);
    for (int round = 0; round < 200; ++round) {
        const int count = 3 + round % 300;
        // Radii run from 0.01 to 0.99. Round 150 spreads 153 points round a circle of radius 0.01,
        // about 0.0004 apart before jitter, far below the slop.
        const float radius = 0.01f + 0.02f * static_cast<float>(round % 50);
        Path path;
        for (int i = 0; i < count; ++i) {
            const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const float r = radius * (1.f + 0.3f * jitter(rng));
            path.emplace_back(r * std::cos(t), r * std::sin(t));
            if (i % 7 == 0) path.push_back(path.back());  // exact repeats
        }
        const Path loop = ChainPathSanitizer::sanitize(path, Winding::CounterClockwise);
        // A tiny outline may collapse altogether, which is an accepted answer.
        if (loop.empty()) continue;
        ExpectPhysicsAcceptsLoop(loop);
        EXPECT_GT(ChainPathSanitizer::signedArea(loop), 0.0);
    }
}

TEST(ChainPathSanitizerTest, NestedLoopsGetTheWindingOfTheirDepth) {
    const Path outer{{0, 0}, {0, 10}, {10, 10}, {10, 0}};  // clockwise on input
    const Path hole{{2, 2}, {8, 2}, {8, 8}, {2, 8}};       // counter-clockwise on input
    const Path island{{4, 4}, {6, 4}, {6, 6}, {4, 6}};
    const Path separate{{20, 0}, {20, 5}, {25, 5}, {25, 0}};
    // Depth counts the loops around a path: outer and separate have 0, hole 1, island 2. Even
    // depths come out counter-clockwise and odd ones clockwise, whatever the input winding. The
    // two-point path is dropped, so four loops remain, in input order.
    const auto loops = ChainPathSanitizer::sanitizeNested({outer, hole, island, separate, {{0, 0}, {1, 1}}});
    ASSERT_EQ(loops.size(), 4u);
    EXPECT_GT(ChainPathSanitizer::signedArea(loops[0]), 0.0);
    EXPECT_LT(ChainPathSanitizer::signedArea(loops[1]), 0.0);
    EXPECT_GT(ChainPathSanitizer::signedArea(loops[2]), 0.0);
    EXPECT_GT(ChainPathSanitizer::signedArea(loops[3]), 0.0);
}

TEST(ChainPathSanitizerTest, ValidityIncludesTheClosingEdge) {
    EXPECT_TRUE(ChainPathSanitizer::isValidLoop(Path{{0, 0}, {1, 0}, {0, 1}}));
    // Only the edge from the last point back to the first is too short, at 0.001; the other three
    // are long enough.
    EXPECT_FALSE(ChainPathSanitizer::isValidLoop(Path{{0, 0}, {1, 0}, {0, 1}, {0, 0.001f}}));
    EXPECT_FALSE(ChainPathSanitizer::isValidLoop(Path{{0, 0}, {1, 0}}));
    EXPECT_FALSE(ChainPathSanitizer::isValidLoop(Path{{0, 0}, {1, 0}, {kNaN, 1}}));
}

}  // namespace
}  // namespace engine

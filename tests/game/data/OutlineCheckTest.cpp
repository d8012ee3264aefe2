#include <gtest/gtest.h>

#include <vector>

#include "game/data/OutlineCheck.h"

namespace Game {
namespace {

using Outline = std::vector<glm::vec2>;

TEST(OutlineCheck, SimpleOutlinesPass) {
    EXPECT_FALSE(OutlineCheck::SimpleProblem(Outline{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // Concave, and clockwise: both are fine.
    EXPECT_FALSE(OutlineCheck::SimpleProblem(Outline{{0, 0}, {0, 4}, {1, 1}, {4, 0}}));
    // Collinear points going on straight are not a fold.
    EXPECT_FALSE(OutlineCheck::SimpleProblem(Outline{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}));
}

TEST(OutlineCheck, BrokenOutlinesAreNamed) {
    struct Case {
        Outline outline;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {2, 0}}, "an outline needs at least 3 points, found 2"},
        {{{0, 0}, {2, 0}, {2, 0}, {0, 2}}, "points 1 and 2 coincide"},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "the outline crosses itself (edges 0 and 2)"},
        // Touching: vertex 3 lies on edge 0.
        {{{0, 0}, {4, 0}, {4, 3}, {2, 0}, {0, 3}}, "the outline crosses itself (edges 0 and 2)"},
        {{{0, 0}, {4, 0}, {2, 0}, {2, 3}}, "edges 0 and 1 fold back"},
        {{{0, 0}, {1, 1}, {2, 2}}, "edges 2 and 0 fold back"},
    };
    for (const Case& c : cases) {
        const auto problem = OutlineCheck::SimpleProblem(c.outline);
        ASSERT_TRUE(problem) << c.problem;
        EXPECT_EQ(*problem, c.problem);
    }
}

TEST(OutlineCheck, ContainmentAndMeetingEdges) {
    const Outline square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(OutlineCheck::Contains(square, {1, 1}));
    EXPECT_FALSE(OutlineCheck::Contains(square, {5, 1}));
    EXPECT_FALSE(OutlineCheck::EdgesMeet(square, Outline{{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(OutlineCheck::EdgesMeet(square, Outline{{3, 1}, {5, 1}, {5, 2}}));
    EXPECT_DOUBLE_EQ(OutlineCheck::SignedArea(square), 16.0);
}

}  // namespace
}  // namespace Game

/*
 * Tests the outline checks against hand-made shapes and a brute-force reference. EveryPairProblem
 * and EveryPairMeets apply Meet to edge pairs in index order, and the random test compares their
 * answers with OutlineCheck, down to the wording of the problem. The loop order of the reference
 * therefore matters: another order could name a different first problem.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/data/OutlineCheck.h"

namespace Game {
namespace {

using Outline = std::vector<glm::vec2>;

// Every pair of edges against every other, in edge order: what the checks must answer, however they find it.
bool Meet(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, glm::dvec2 d) {
    // Gives only the sign of the turn from o through p to q: 1 for left, -1 for right, 0 for
    // collinear.
    const auto cross = [](glm::dvec2 o, glm::dvec2 p, glm::dvec2 q) {
        const double v = (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
        return (v > 0) - (v < 0);
    };
    // A box test alone: it is conclusive only when r is already known to lie on the line through p
    // and q.
    const auto on = [](glm::dvec2 p, glm::dvec2 q, glm::dvec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    const int d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    // Opposite signs on both sides mean a proper crossing; a zero needs the box test. For
    // (0,0)-(4,0) and (4,3)-(2,0), d3 is 1 and d4 is 0, and (2,0) lies in the first segment's box,
    // so they meet.
    return (d1 * d2 < 0 && d3 * d4 < 0) || (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) ||
           (d3 == 0 && on(a, b, c)) || (d4 == 0 && on(a, b, d));
}

std::string EveryPairProblem(const Outline& o) {
    const std::size_t n = o.size();
    const auto at = [&](std::size_t i) { return glm::dvec2(o[i % n]); };
    for (std::size_t i = 0; i < n; ++i)
        if (at(i) == at(i + 1)) return "coincide";
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbouring edges share b, so they are tested for doubling back instead: next must be
        // collinear with a and b and inside their box. (0,0), (4,0), (2,0) folds; (0,0), (1,0),
        // (2,0) leaves the box and passes.
        const glm::dvec2 a = at(i), b = at(i + 1), next = at(i + 2);
        if ((b.x - a.x) * (next.y - a.y) - (b.y - a.y) * (next.x - a.x) == 0 &&
            std::min(a.x, b.x) <= next.x && next.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= next.y &&
            next.y <= std::max(a.y, b.y))
            return "edges " + std::to_string(i) + " and " + std::to_string((i + 1) % n) + " fold back";
        for (std::size_t j = i + 2; j < n; ++j) {
            // Edge n - 1 ends where edge 0 starts, so Meet would report their shared vertex as a
            // crossing.
            if (i == 0 && j == n - 1) continue;
            if (Meet(a, b, at(j), at(j + 1)))
                return "the outline crosses itself (edges " + std::to_string(i) + " and " +
                       std::to_string(j) + ")";
        }
    }
    return "";
}

bool EveryPairMeets(const Outline& a, const Outline& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (Meet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return false;
}

// Points on a small grid, so that touching, collinear and repeated points are common.
Outline RandomOutline(std::mt19937& rng) {
    // Small integers are exact in float and double, so the comparisons with zero above are exact
    // too. At least 3 points are drawn because the reference has no answer for fewer.
    std::uniform_int_distribution<int> count(3, 24), coordinate(0, 7);
    Outline o(static_cast<std::size_t>(count(rng)));
    for (glm::vec2& p : o) p = {static_cast<float>(coordinate(rng)), static_cast<float>(coordinate(rng))};
    return o;
}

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

// The checks look only at edges whose boxes overlap; they must name the same first problem (and find the same
// meeting edges) as trying every pair in order.
TEST(OutlineCheck, AnswersAsEveryPairInOrderWould) {
    std::mt19937 rng(19);
    int crossings = 0, folds = 0, simple = 0, meetings = 0;
    for (int round = 0; round < 3000; ++round) {
        const Outline outline = RandomOutline(rng);
        const std::string expected = EveryPairProblem(outline);
        const auto problem = OutlineCheck::SimpleProblem(outline);
        if (expected == "coincide") continue;  // found before the edges are compared
        if (expected.empty()) {
            ++simple;
            // The reference does not measure area, so a complaint about that is accepted. The
            // message is streamed only on failure, when problem holds a value.
            EXPECT_TRUE(!problem || problem->find("no area") != std::string::npos) << *problem;
        } else {
            ASSERT_TRUE(problem) << expected;
            EXPECT_EQ(*problem, expected);
            ++(expected.find("fold") != std::string::npos ? folds : crossings);
        }
        const Outline other = RandomOutline(rng);
        const bool meet = EveryPairMeets(outline, other);
        EXPECT_EQ(OutlineCheck::EdgesMeet(outline, other), meet);
        meetings += meet;
    }
    // The cases are varied enough to mean something.
    EXPECT_GT(crossings, 100);
    EXPECT_GT(folds, 50);
    EXPECT_GT(simple, 20);
    EXPECT_GT(meetings, 100);
}

TEST(OutlineCheck, ContainmentAndMeetingEdges) {
    const Outline square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(OutlineCheck::Contains(square, {1, 1}));
    EXPECT_FALSE(OutlineCheck::Contains(square, {5, 1}));
    // This triangle lies wholly inside the square, so no edges meet; in the next case (3,1)-(5,1)
    // crosses the side x = 4.
    EXPECT_FALSE(OutlineCheck::EdgesMeet(square, Outline{{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(OutlineCheck::EdgesMeet(square, Outline{{3, 1}, {5, 1}, {5, 2}}));
    EXPECT_DOUBLE_EQ(OutlineCheck::SignedArea(square), 16.0);
}

}  // namespace
}  // namespace Game

/*
 * Checks that thinning a closed loop of points drops many of them on smooth runs, yet moves the
 * outline by no more than the tolerance. A helper measures how far a point lies from a closed
 * loop, and the tests apply it to the points that went in against the loop that came out. Small
 * loops and bumps higher than the tolerance have to come back whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

#include "engine/physics/LoopSimplifier2D.h"

using engine::LoopSimplifier2D;

namespace {

// Takes the nearest of all edges, with the modulo adding the edge from the last point to the
// first. Neighbouring points must differ, as the squared edge length is a divisor.
double distanceToLoop(const glm::vec2& p, const std::vector<glm::vec2>& loop) {
    double best = 1e30;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const glm::dvec2 a(loop[i]), b(loop[(i + 1) % loop.size()]), q(p);
        const glm::dvec2 ab = b - a;
        // Clamping keeps the nearest point on the edge: for an edge from (0, 0) to (4, 0) and a
        // point (5, 1), 1.25 becomes 1 and the distance is measured to (4, 0).
        const double t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0, 1.0);
        best = std::min(best, glm::length(q - (a + t * ab)));
    }
    return best;
}

TEST(LoopSimplifier2D, ThinsSmoothRunsWithinToleranceAndKeepsCorners) {
    // A dense circle with a square notch: the arc thins out, the notch's corners stay.
    std::vector<glm::vec2> loop;
    for (int i = 0; i <= 700; ++i) {
        // Runs from 0.4 to 2 pi + 0.2 radians, which leaves a gap of 0.2 radians for the notch.
        const float a = 0.4f + (2.f * std::numbers::pi_v<float> - 0.2f) * static_cast<float>(i) / 700.f;
        loop.emplace_back(3.f * std::cos(a), 3.f * std::sin(a));
    }
    loop.insert(loop.end(), {{2.4f, 0.6f}, {2.4f, 1.15f}});  // the notch's floor, back to the start
    const float tolerance = 0.005f;
    const auto thin = LoopSimplifier2D::simplify(loop, tolerance);
    // The loop has 703 points, so fewer than 140 may remain. On a radius of 3 a chord may span
    // about 0.115 radians before it strays 0.005, so some 53 chords could cover the arc.
    EXPECT_LT(thin.size(), loop.size() / 5);
    for (const glm::vec2& p : loop) EXPECT_LE(distanceToLoop(p, thin), tolerance * 1.001);
    // Exact comparison works because corners are kept as they were, not moved or averaged.
    EXPECT_NE(std::find(thin.begin(), thin.end(), glm::vec2(2.4f, 0.6f)), thin.end());
    EXPECT_NE(std::find(thin.begin(), thin.end(), glm::vec2(2.4f, 1.15f)), thin.end());
}

TEST(LoopSimplifier2D, LeavesSmallLoopsAndFeaturesAboveToleranceAlone) {
    const std::vector<glm::vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(LoopSimplifier2D::simplify(square, 0.1f), square);
    const std::vector<glm::vec2> zigzag = {{0, 0}, {1, 0.02f}, {2, 0}, {3, 0.02f}, {4, 0}, {4, 2}, {0, 2}};
    EXPECT_EQ(LoopSimplifier2D::simplify(zigzag, 0.01f).size(), zigzag.size());
    // The three inner points of the bottom run lie within 0.02 of the line from (0, 0) to (4, 0),
    // so at 0.05 they go and the four corners stay.
    EXPECT_EQ(LoopSimplifier2D::simplify(zigzag, 0.05f).size(), 4u);
}

}  // namespace

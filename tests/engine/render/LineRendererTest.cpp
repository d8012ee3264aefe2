/*
 * Checks where a line renderer places the dots of a dotted line, how its positions are resized,
 * and that a line in local space follows its transform on screen. Dot counts and distances are
 * tested without drawing; the last test renders and reads the centre pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestScene.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using render_test::near;

namespace {

struct DotCase {
    const char* name;
    std::vector<glm::vec3> points;
    float spacing;
    std::size_t dots;
};

class LineRendererTest : public render_test::RenderTestScene {
  protected:
    // Creates the line on first use, and later calls return the same one, so settings made through
    // line() add up within a test.
    LineRenderer* line() {
        if (!line_) line_ = Object::create("line")->addComponent<LineRenderer>();
        return line_;
    }
    LineRenderer* line_ = nullptr;
};

class DottedCount : public LineRendererTest, public ::testing::WithParamInterface<DotCase> {};

}  // namespace

TEST_P(DottedCount, PutsADotOnTheStartAndEverySpacingAlongTheLength) {
    const DotCase& c = GetParam();
    line()->setPositions(c.points);
    line()->setDotSpacing(c.spacing);
    const auto dots = line()->dots();
    EXPECT_EQ(dots.size(), c.dots) << c.name;
    // Distances are measured along the whole line, not from the start of each segment.
    for (std::size_t i = 0; i < dots.size(); ++i)
        EXPECT_NEAR(dots[i].distance, c.spacing * i, 1e-4f) << c.name;
}

// The count is the length divided by the spacing, rounded down, plus one for the start: 10 / 3
// gives dots at 0, 3, 6 and 9. The short segments total 1.2, so dots fall at 0, 0.5 and 1.
// Repeated points form a segment of no length, which must add no dot.
INSTANTIATE_TEST_SUITE_P(
    Lines, DottedCount,
    ::testing::Values(
        DotCase{"straight, exact end", {{0, 0, 0}, {10, 0, 0}}, 1.f, 11},
        DotCase{"straight, end between dots", {{0, 0, 0}, {10, 0, 0}}, 3.f, 4},
        DotCase{"round a corner", {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 1.f, 8},
        DotCase{"short segments carry over", {{0, 0, 0}, {0.4f, 0, 0}, {0.8f, 0, 0}, {1.2f, 0, 0}}, 0.5f, 3},
        DotCase{"repeated points", {{1, 1, 0}, {1, 1, 0}, {1, 3, 0}}, 1.f, 3},
        DotCase{"one point", {{2, 2, 0}}, 1.f, 1}, DotCase{"no points", {}, 1.f, 0},
        DotCase{"solid line has no dots", {{0, 0, 0}, {10, 0, 0}}, 0.f, 0},
        DotCase{"absurd spacing is capped", {{0, 0, 0}, {1e6f, 0, 0}}, 1e-3f, LineRenderer::MAX_DOTS}));

TEST_F(LineRendererTest, DotsFollowTheCornerAndPositionCountResizes) {
    // Position 0 is never set, so the test relies on new positions starting at the origin. The
    // length is 3 + 4 = 7, giving dots at 0, 2, 4 and 6.
    line()->setPositionCount(3);
    line()->setPosition(1, {3.f, 0.f, 0.f});
    line()->setPosition(2, {3.f, 4.f, 0.f});
    line()->setDotSpacing(2.f);
    const auto dots = line()->dots();
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_NEAR(dots[1].position.x, 2.f, 1e-5f);
    EXPECT_NEAR(dots[2].position.x, 3.f, 1e-5f);  // one unit past the corner
    EXPECT_NEAR(dots[2].position.y, 1.f, 1e-5f);
    line()->setPositionCount(1);
    EXPECT_EQ(line()->positionCount(), 1);
    EXPECT_EQ(line()->dots().size(), 1u);
}

TEST_F(LineRendererTest, LocalSpaceLinesFollowTheTransformAndDraw) {
    addCamera();
    line()->setUseWorldSpace(false);
    // The transform's +2 cancels the points' -2, so the line crosses the centre only if the
    // transform is applied.
    line()->transform().setPosition({0.f, 2.f, 0.f});
    line()->setPositions({{-4.f, -2.f, 0.f}, {4.f, -2.f, 0.f}});
    line()->setWidth(1.f);
    line()->setColor(Color::green());
    EXPECT_NEAR(line()->worldPositions()[0].y, 0.f, 1e-6f);
    services.render();
    EXPECT_TRUE(near(centre(), Color::green()));
    line()->setDotSpacing(1.f);  // dots of one unit every unit: the centre is on a dot
    services.render();
    EXPECT_TRUE(near(centre(), Color::green()));
}

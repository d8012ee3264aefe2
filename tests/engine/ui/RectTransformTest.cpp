/*
 * Checks the rectangle layout: where elements land for given anchors, pivots and sizes, how moves
 * made elsewhere feed back into that layout, and how a canvas scales to its screen. Scene tests
 * set the screen size, build elements, run a frame for the layout pass and compare corners in
 * screen pixels. Corners run from the lower left through upper left and upper right to lower
 * right, which is how the tests index them. The scaler factor and safe area tests need no scene
 * and call the calculations directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestLifetime.h"
#include "UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenArea.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {

struct Placement {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Expected screen rectangle (lower-left x, y, width, height) for a W x H screen.
    Rect (*expected)(float W, float H);
};

// In each row the size is the anchor span times the screen plus sizeDelta, the pivot lies at the
// anchor reference point plus anchoredPosition, and the lower-left corner is the pivot point minus
// pivot x size.
const Placement kPlacements[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     [](float W, float H) {
         return Rect{W / 2 - 100, H / 2 - 50, 200, 100};
     }},
    {"top right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {120, 80},
     {-10, -20},
     [](float W, float H) {
         // The pivot point is (W - 10, H - 20) and the pivot is the top right corner, so the whole
         // 120 x 80 lies to its lower left.
         return Rect{W - 130, H - 100, 120, 80};
     }},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-40, -60},
     {0, 10},
     [](float W, float H) {
         // The size is W - 40 by H - 60 around a centre raised by 10, so the bottom edge is H/2 +
         // 10 - (H - 60)/2 = 40.
         return Rect{20, 40, W - 40, H - 60};
     }},
    {"bottom band",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 150},
     {0, 25},
     [](float W, float) {
         return Rect{0, 25, W, 150};
     }},
    {"pivot at lower left",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {50, 50},
     {10, 10},
     [](float W, float H) {
         return Rect{W / 2 + 10, H / 2 + 10, 50, 50};
     }},
    {"left column, a third of the height",
     {0, 0.5f},
     {0, 0.5f},
     {0, 0.5f},
     {80, 0},
     {30, 0},
     [](float, float H) {
         // Both anchors sit at half height and sizeDelta.y is 0, so the rectangle has no height
         // and lies on the line y = H/2.
         return Rect{30, H / 2, 80, 0};
     }},
};

class RectLayout : public ui_test::UiTestScene,
                   public ::testing::WithParamInterface<std::tuple<Placement, glm::ivec2>> {};

::testing::AssertionResult sameRect(const std::array<glm::vec3, 4>& c, const Rect& r) {
    const float tol = 0.01f;
    // Two opposite corners fix a rectangle that is not turned, so the other two are not compared.
    // This does not hold for rotated elements.
    const bool ok = std::abs(c[0].x - r.x) < tol && std::abs(c[0].y - r.y) < tol &&
                    std::abs(c[2].x - r.xMax()) < tol && std::abs(c[2].y - r.yMax()) < tol;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "corners (" << c[0].x << ", " << c[0].y << ")-(" << c[2].x << ", " << c[2].y << ") expected ("
           << r.x << ", " << r.y << ")-(" << r.xMax() << ", " << r.yMax() << ")";
}

}  // namespace

TEST_P(RectLayout, WorldCornersFollowAnchorsPivotAndSizeDelta) {
    const auto& [p, size] = GetParam();
    setScreen(size.x, size.y);
    Canvas* canvas = pixelCanvas();
    RectTransform* rt = UiBuilder::rect("Element", &canvas->object());
    rt->setAnchors(p.anchorMin, p.anchorMax);
    rt->setPivot(p.pivot);
    rt->setSizeDelta(p.sizeDelta);
    rt->setAnchoredPosition(p.anchoredPosition);
    frame();
    EXPECT_TRUE(
        sameRect(rt->worldCorners(), p.expected(static_cast<float>(size.x), static_cast<float>(size.y))))
        << p.name;
    // The layout pass must leave the authored position exactly as it was set; a drift here would
    // build up from frame to frame.
    EXPECT_EQ(rt->anchoredPosition(), p.anchoredPosition) << p.name;
}

// Every placement runs on both screens, so an expectation that fits only one size cannot pass.
INSTANTIATE_TEST_SUITE_P(TwoScreens, RectLayout,
                         ::testing::Combine(::testing::ValuesIn(kPlacements),
                                            ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340))));

class RectTransformTest : public ui_test::UiTestScene {};

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentWhenTheScreenChanges) {
    Canvas* canvas = pixelCanvas();
    RectTransform* panel = UiBuilder::stretched("Panel", &canvas->object());
    panel->setOffsetMin({20, 100});
    panel->setOffsetMax({-20, -50});
    RectTransform* badge = UiBuilder::rect("Badge", &panel->object(), {-5, 0}, {40, 40}, {1.f, 0.5f});
    badge->setPivot({1.f, 0.5f});
    frame();
    // The panel spans x 20 to 520 and y 100 to 910. The badge hangs 5 to the left of the middle of
    // its right edge, so it spans x 475 to 515 and is centred on y = 505.
    EXPECT_TRUE(sameRect(badge->worldCorners(), Rect{540 - 20 - 5 - 40, (100 + 910) / 2.f - 20, 40, 40}));

    setScreen(1080, 2340);
    frame();
    EXPECT_TRUE(sameRect(panel->worldCorners(), Rect{20, 100, 1040, 2190}));
    EXPECT_TRUE(sameRect(badge->worldCorners(), Rect{1080 - 20 - 5 - 40, (100 + 2290) / 2.f - 20, 40, 40}));
    // Offsets are distances from the anchors, so they keep their values while the size follows the
    // screen.
    EXPECT_EQ(panel->offsetMin(), glm::vec2(20, 100));
    EXPECT_EQ(panel->offsetMax(), glm::vec2(-20, -50));
}

TEST_F(RectTransformTest, MovesMadeThroughTheTransformBecomeTheAnchoredPosition) {
    Canvas* canvas = pixelCanvas();
    RectTransform* rt = UiBuilder::rect("Element", &canvas->object(), {10, 20}, {100, 100}, {1.f, 1.f});
    // Tweens and game code move the Transform; the layout must keep that move, not undo it.
    rt->transform().setLocalPosition(rt->transform().localPosition() + glm::vec3(5, -7, 3));
    // Read before any frame: the move shows in the anchored position at once, and the same check
    // after the frame shows that layout keeps it.
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(15, 13));
    frame();
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(15, 13));
    EXPECT_FLOAT_EQ(rt->transform().localPosition().z, 3.f);

    // A world move lands in the same place on the screen.
    rt->transform().setPosition({100, 200, 0});
    frame();
    EXPECT_NEAR(centreOf(rt).x, 100.f, 1e-3f);
    EXPECT_NEAR(centreOf(rt).y, 200.f, 1e-3f);
    // The anchor is the screen's top right corner, (540, 960), so a world position of (100, 200)
    // reads as (-440, -760).
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100 - 540, 200 - 960));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTurnedAndScaledRectangles) {
    Canvas* canvas = pixelCanvas();
    RectTransform* rt = UiBuilder::rect("Element", &canvas->object(), {0, 0}, {200, 100});
    rt->transform().setLocalEulerAngles({0, 0, 90});
    rt->transform().setLocalScale({2, 2, 1});
    frame();
    glm::vec2 local;
    // Turned a quarter: local +x points up the screen, and every unit is two pixels.
    ASSERT_TRUE(rt->screenPointToLocalPoint({270, 480 + 150}, local));
    // 150 pixels up, divided by the scale of 2, is 75 units along local x.
    EXPECT_NEAR(local.x, 75.f, 1e-3f);
    EXPECT_NEAR(local.y, 0.f, 1e-3f);
    // Screen x now runs along the rectangle's 100-unit height, doubled to 200 pixels: 90 from the
    // centre is inside the half of 100, and 120 is not. Without the turn both points would be
    // inside.
    EXPECT_TRUE(rt->containsScreenPoint({270 + 90, 480}));
    EXPECT_FALSE(rt->containsScreenPoint({270 + 120, 480}));
    // A scale of zero has no inverse, so there is no local point to give and the call reports
    // failure.
    rt->transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(rt->screenPointToLocalPoint({270, 480}, local));
}

TEST_F(RectTransformTest, SizeChangesAreReportedAfterTheLayoutPass) {
    Canvas* canvas = pixelCanvas();
    RectTransform* rt = UiBuilder::stretched("Full", &canvas->object());
    frame();
    int raised = 0;
    // Subscribing after a first frame keeps the initial sizing out of the count.
    rt->dimensionsChanged.add(test::TestLifetime(), [&] { ++raised; });
    frame();
    EXPECT_EQ(raised, 0);
    setScreen(600, 960);
    frame();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(rt->size(), glm::vec2(600, 960));
}

struct ScalerCase {
    glm::vec2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float expected;
};

class ScalerFactor : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerFactor, BlendsWidthAndHeightFromTheReference) {
    CanvasScaler scaler;
    // Only the mode is set, so the expected values also pin the component's default reference size
    // and match value.
    scaler.setScreenMatchMode(GetParam().mode);
    EXPECT_NEAR(scaler.scaleFor(GetParam().screen, 160.f), GetParam().expected, 1e-4f);
}

// For 540 x 960 the ratios are 0.571 and 0.469, which blend to about 0.492. On 1080 x 2340 they
// are 1.1416 and 1.1426, so close that the 1e-4 tolerance is what tells Expand from Shrink. A
// screen with no width would blend to 0, and the scaler gives 1 instead.
INSTANTIATE_TEST_SUITE_P(
    GameReference, ScalerFactor,
    ::testing::Values(
        // Match 0.75: width^0.25 x height^0.75, in ratios to 946 x 2048.
        ScalerCase{{540, 960},
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
                   std::pow(540.f / 946.f, 0.25f) * std::pow(960.f / 2048.f, 0.75f)},
        ScalerCase{{1080, 2340},
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
                   std::pow(1080.f / 946.f, 0.25f) * std::pow(2340.f / 2048.f, 0.75f)},
        ScalerCase{{946, 2048}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f},
        // Expand keeps the whole reference on screen (the smaller ratio); shrink fills it (the larger).
        ScalerCase{{1080, 2340}, CanvasScaler::ScreenMatchMode::Expand, 1080.f / 946.f},
        ScalerCase{{1080, 2340}, CanvasScaler::ScreenMatchMode::Shrink, 2340.f / 2048.f},
        ScalerCase{{0, 2340}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f}));

TEST_F(RectTransformTest, TheDefaultCanvasIsTheReferenceScaledToTheScreen) {
    setScreen(1080, 2340);
    Canvas* canvas = UiBuilder::canvas("Canvas");
    frame();
    const float s = std::pow(1080.f / 946.f, 0.25f) * std::pow(2340.f / 2048.f, 0.75f);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
    // The canvas measures in its own units: about 945.4 x 2048.4 here, near the reference but not
    // equal to it, because the screen has a slightly different shape.
    const glm::vec2 size = canvas->getComponent<RectTransform>()->size();
    EXPECT_NEAR(size.x, 1080.f / s, 1e-2f);
    EXPECT_NEAR(size.y, 2340.f / s, 1e-2f);
    // A 100-unit square in the top-left corner covers 100 x s pixels there.
    RectTransform* rt = UiBuilder::rect("Corner", &canvas->object(), {50, -50}, {100, 100}, {0.f, 1.f});
    frame();
    const auto c = rt->worldCorners();
    EXPECT_NEAR(c[1].x, 0.f, 1e-2f);
    EXPECT_NEAR(c[1].y, 2340.f, 1e-2f);
    EXPECT_NEAR(c[3].x, 100.f * s, 1e-2f);
    EXPECT_NEAR(c[3].y, 2340.f - 100.f * s, 1e-2f);
}

TEST(ScreenArea, KeepsRoomForTheBannerInsideTheSafeArea) {
    Screen screen;
    screen.width = 1080;
    screen.height = 2340;
    screen.safeArea = {0, 60, 1080, 2200};  // a phone with bars above and below
    EXPECT_EQ(ScreenArea::safeArea(screen), (Rect{0, 60, 1080, 2200}));
    // The banner's height comes off the bottom only: y rises from 60 to 210 and the height falls
    // from 2200 to 2050, so the top edge stays at 2260.
    EXPECT_EQ(ScreenArea::safeArea(screen, 150.f), (Rect{0, 210, 1080, 2050}));
    // A banner taller than the safe area leaves a height of zero, never a negative one.
    EXPECT_EQ(ScreenArea::safeArea(screen, 1e9f).height, 0.f);
    // A height that is not a number counts as no banner.
    EXPECT_EQ(ScreenArea::safeArea(screen, NAN), ScreenArea::safeArea(screen));
    const Rect n = ScreenArea::normalizedSafeArea(screen, 150.f);
    // The normalized area is in fractions of the whole screen, not of the safe area, which is why
    // 210 is divided by 2340.
    EXPECT_FLOAT_EQ(n.y, 210.f / 2340.f);
    EXPECT_FLOAT_EQ(n.width, 1.f);
    screen.safeArea = {};  // nothing reported: the whole window
    EXPECT_EQ(ScreenArea::safeArea(screen), (Rect{0, 0, 1080, 2340}));
}

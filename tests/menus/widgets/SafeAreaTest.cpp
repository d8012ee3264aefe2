/*
 * Drives a SafeArea component from its two inputs, the screen's safe area and the banner height
 * sent through a static call, and reads the outcome from its rectangle. Each test changes an input
 * and runs a frame before it checks offsets, world corners and the number of change events.
 * Offsets are in canvas units and corners in screen pixels, so the canvas scale links the two.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "menus/MenuTestScene.h"
#include "menus/widgets/SafeArea.h"

using BrannicTools::Menus::Utils::SafeArea;

namespace {

// A safe area stretched over a screen canvas scaled from the game's reference resolution.
class SafeAreaTest : public menus_test::MenuTestScene {
  protected:
    SafeAreaTest() {
        canvas = engine::UiBuilder::canvas("Screen");
        rect = engine::UiBuilder::stretched("SafeArea", &canvas->object());
        safeArea = rect->object().addComponent<SafeArea>();
        changes = 0;
        SafeArea::OnSafeAreaChanged.add(safeArea->lifetime(), [this] { ++changes; });
        frame();
    }
    // The height goes to the class and not to one instance, so 0 is sent again before another test
    // starts.
    ~SafeAreaTest() override { SafeArea::AdsHeightChanged(0.f); }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    SafeArea* safeArea = nullptr;
    int changes = 0;
};

}  // namespace

TEST_F(SafeAreaTest, TheBannerHeightIsKeptFreeAtTheBottom) {
    const float scale = canvas->scaleFactor();
    ASSERT_GT(scale, 0.f);
    EXPECT_EQ(rect->offsetMin(), glm::vec2(0.f));
    // The frame run by the constructor may already have raised the event, so counting starts again
    // here.
    changes = 0;
    SafeArea::AdsHeightChanged(100.f);
    frame();
    // Pixels divided by the scale give canvas units: at a scale of 0.5, a banner of 100 pixels
    // would take 200 units.
    EXPECT_NEAR(rect->offsetMin().y, 100.f / scale, 1e-3f);
    EXPECT_NEAR(rect->offsetMax().y, 0.f, 1e-3f);
    EXPECT_GE(changes, 1);
    const auto corners = rect->worldCorners();
    EXPECT_NEAR(corners[0].y, 100.f, 0.01f) << "the content starts right above the banner, in pixels";

    // With a size of 1 by 1 the result is a fraction of the 960 pixel height: 100 below and 860
    // left.
    const engine::Rect relative = safeArea->GetScreenSafeAreaRelative({1.f, 1.f});
    EXPECT_FLOAT_EQ(relative.y, 100.f / 960.f);
    EXPECT_FLOAT_EQ(relative.height, 860.f / 960.f);

    changes = 0;
    SafeArea::AdsHeightChanged(0.f);
    frame();
    EXPECT_NEAR(rect->offsetMin().y, 0.f, 1e-3f);
    EXPECT_GE(changes, 1);
    // Three frames let the change settle before the count is taken as the baseline.
    frames(3);
    const int settled = changes;
    frames(3);
    EXPECT_EQ(changes, settled) << "nothing changes, nothing is raised";
}

TEST_F(SafeAreaTest, ContentStaysOutOfTheNotchAndTheSystemBars) {
    engine.screen().safeArea = {10.f, 30.f, 520.f, 880.f};  // insets: 10 left and right, 30 bottom, 50 top
    rect->setSizeDelta(rect->sizeDelta());  // a resize would mark it; here the platform says so
    SafeArea::AdsHeightChanged(0.f);
    frame();
    const auto c = rect->worldCorners();
    EXPECT_NEAR(c[0].x, 10.f, 0.01f);
    EXPECT_NEAR(c[0].y, 30.f, 0.01f);
    // The rectangle is position and size, so the far corner is 10 + 520 = 530 and 30 + 880 = 910.
    EXPECT_NEAR(c[2].x, 530.f, 0.01f);
    EXPECT_NEAR(c[2].y, 910.f, 0.01f);

    safeArea->_usingAdsHeight = false;
    SafeArea::AdsHeightChanged(60.f);
    frame();
    EXPECT_NEAR(rect->worldCorners()[0].y, 30.f, 0.01f) << "this one does not keep room for the banner";
}

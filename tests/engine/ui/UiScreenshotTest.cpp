/*
 * Renders the demo screen without a window at two phone sizes, writes each picture to a PNG and
 * checks the result by bounds and by sampled pixels. The fixture sets up the engine, the assets
 * and the render services; the test then builds the screen, runs one engine frame and renders, in
 * that order, because pixels can only be read after rendering. Sample points are fractions of an
 * element's rectangle, so the same checks hold at each size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiDemoScreen.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderServices.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

::testing::AssertionResult near(const Color& actual, const Color& expected, float tolerance = 0.03f) {
    // Compares red, green and blue only; alpha is ignored. The default tolerance of 0.03 allows
    // about 7 steps of 255 per channel.
    const bool ok = std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

// The demo screen drawn headless at a phone size, saved next to the test binary for a look.
class UiScreenshot : public ::testing::TestWithParam<glm::ivec2> {
  protected:
    UiScreenshot()
        : resources(Resources::sourceAssetsDir()), services(engine, options(GetParam(), &resources)) {
        // The registered scene is empty, so what gets drawn comes from the screen the test builds.
        engine.scenes().registerScene("Demo", [](Scene&) {});
        engine.scenes().loadScene("Demo");
    }

    // Static because it is called from the constructor's initialiser list, before the services
    // member exists, and so works from its arguments alone.
    static RenderServices::Options options(glm::ivec2 size, const Resources* resources) {
        RenderServices::Options o;
        o.device.headless = true;
        o.device.width = size.x;
        o.device.height = size.y;
        o.resources = resources;
        return o;
    }

    // The colour on screen at a point of an element given as fractions of its rectangle.
    Color at(const Graphic* g, glm::vec2 fraction) {
        const auto c = g->rectTransform()->worldCorners();
        // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards. Pixel
        // rows are counted from the top, hence the flip below: on a 960 high screen, y 100 is row
        // 859.
        const glm::vec2 p = glm::vec2(c[0]) + (glm::vec2(c[2]) - glm::vec2(c[0])) * fraction;
        return services.device().readPixel(static_cast<int>(p.x), GetParam().y - 1 - static_cast<int>(p.y));
    }

    // Pixels inside an element's rectangle that differ from the background.
    int inked(const Graphic* g) {
        // Samples every second pixel in both directions, so the count is roughly a quarter of the
        // differing pixels. The wider tolerance of 0.08 keeps faint deviations from counting as
        // ink.
        const auto c = g->rectTransform()->worldCorners();
        int count = 0;
        for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[2].y); y += 2)
            for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); x += 2)
                if (!near(services.device().readPixel(x, GetParam().y - 1 - y),
                          ui_test::UiDemoScreen::kBackground, 0.08f))
                    ++count;
        return count;
    }

    // The order matters: the services are constructed from the engine and the resources, so they
    // must come after both, and they are destroyed first.
    Engine engine;
    Resources resources;
    RenderServices services;
};

}  // namespace

TEST_P(UiScreenshot, TheTestScreenHoldsItsLayoutAtPhoneSizes) {
    // Asserted, not just expected, since nothing below makes sense without a working device.
    ASSERT_TRUE(services.ok());
    const ui_test::UiDemoScreen s = ui_test::UiDemoScreen::build();
    engine.frame(1.f / 60.f);
    services.render();
    const std::string name =
        "ui_demo_" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y) + ".png";
    const std::filesystem::path file = std::filesystem::path(BLOBSIEGE_EXE).parent_path() / name;
    EXPECT_TRUE(services.screenshot(file.string()));

    using D = ui_test::UiDemoScreen;
    // Everything sits inside the screen.
    for (const Graphic* g :
         {static_cast<const Graphic*>(s.title), static_cast<const Graphic*>(s.plain),
          static_cast<const Graphic*>(s.radial), static_cast<const Graphic*>(s.track),
          static_cast<const Graphic*>(s.vertical), static_cast<const Graphic*>(s.paragraph)}) {
        const auto c = g->rectTransform()->worldCorners();
        EXPECT_GE(c[0].x, 0.f) << g->object().name();
        EXPECT_LE(c[2].x, static_cast<float>(GetParam().x)) << g->object().name();
        EXPECT_GE(c[0].y, 0.f) << g->object().name();
        EXPECT_LE(c[2].y, static_cast<float>(GetParam().y)) << g->object().name();
    }
    EXPECT_TRUE(near(at(s.plain, {0.5f, 0.5f}), D::kPlain));
    EXPECT_TRUE(near(at(s.rounded, {0.5f, 0.5f}), D::kRounded));
    // About 5 units in from both edges of a 240 tile, which lies outside the arc of the 60 unit
    // radius.
    EXPECT_TRUE(near(at(s.rounded, {0.02f, 0.02f}), D::kBackground));  // the corner is cut
    // 70 % from the top clockwise: the right half is filled, the last part of the left half is not.
    EXPECT_TRUE(near(at(s.radial, {0.8f, 0.5f}), D::kRadial));
    // This point lies at 315 degrees clockwise from the top, or 0.875 of a turn, past the fill of
    // 0.7. The next one, lower left, lies at 225 degrees, or 0.625, and is still filled.
    EXPECT_TRUE(near(at(s.radial, {0.2f, 0.8f}), D::kBackground));
    EXPECT_TRUE(near(at(s.radial, {0.2f, 0.2f}), D::kRadial));
    EXPECT_TRUE(near(at(s.track, {0.3f, 0.5f}), D::kBar));
    EXPECT_TRUE(near(at(s.track, {0.8f, 0.5f}), D::kTrack));
    EXPECT_TRUE(near(at(s.vertical, {0.5f, 0.2f}), D::kBar));
    EXPECT_TRUE(near(at(s.vertical, {0.5f, 0.8f}), D::kBackground));
    // Sampled near the left edge at mid height: clear of the rounded corners and away from the
    // middle, where the label's ink could hide the colour.
    EXPECT_TRUE(near(at(s.button->targetGraphic(), {0.1f, 0.5f}), D::kButton));
    // The toggle was built switched on, so its graphic must be visible.
    EXPECT_TRUE(near(at(s.toggle->graphic(), {0.5f, 0.5f}), Color::fromHex(0x2e9e4fff)));
    // Text and the sprite put ink where they are.
    EXPECT_GT(inked(s.title), 100);
    EXPECT_GT(inked(s.paragraph), 100);
    EXPECT_GT(inked(s.sprite), 100);
    EXPECT_GT(s.paragraph->layoutResult().lineCount, 2);  // wrapped
}

// The last argument names each case by its size, such as 540x960; GoogleTest accepts only letters,
// digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, UiScreenshot,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340)),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param.x) + "x" + std::to_string(testCase.param.y);
                         });

/*
 * Checks text measuring, rendering and caching, and what happens when no fonts can be found. The
 * tests reach the font cache through the scene's services; the drawing test goes through an
 * overlay pass and reads the centre pixel. All but the last need the real fonts, so they stop
 * early if those are unavailable.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

using namespace engine;
using render_test::near;

namespace {

class FontCacheTest : public render_test::RenderTestScene {
  protected:
    FontCache& fonts() { return services.fonts(); }
};

}  // namespace

TEST_F(FontCacheTest, MeasuresAndRendersTextInEveryStyle) {
    ASSERT_TRUE(fonts().available()) << "the DejaVu fonts are not installed";
    // The trailing underscores are needed because short and long are C++ keywords.
    const glm::ivec2 short_ = fonts().measure("Blob", FontStyle::Regular, 20);
    const glm::ivec2 long_ = fonts().measure("Blobsiege", FontStyle::Regular, 20);
    EXPECT_GT(long_.x, short_.x);
    EXPECT_GT(fonts().measure("Blob", FontStyle::Regular, 40).y, short_.y);
    EXPECT_GT(fonts().measure("Blobsiege", FontStyle::Bold, 20).x, long_.x);
    // Two lines must be taller than one and a half, which leaves room for line spacing that is not
    // exactly double.
    EXPECT_GT(fonts().measure("one\ntwo", FontStyle::Regular, 20).y, short_.y * 3 / 2);
    for (FontStyle style :
         {FontStyle::Regular, FontStyle::Bold, FontStyle::Oblique, FontStyle::BoldOblique}) {
        auto texture = fonts().text("Blobsiege", style, 20);
        ASSERT_TRUE(texture);
        // Measuring and rendering must agree on the width, or text placed by its measured size
        // would be off.
        EXPECT_EQ(texture->width(), fonts().measure("Blobsiege", style, 20).x);
    }
    EXPECT_EQ(fonts().text("", FontStyle::Regular, 20), nullptr);
    // Wrapping at a narrow width gives more lines.
    EXPECT_GT(fonts().measure("one two three four", FontStyle::Regular, 20, 60).y, short_.y * 2);
}

TEST_F(FontCacheTest, CachesRenderedTextLeastRecentlyUsedFirstOut) {
    ASSERT_TRUE(fonts().available());
    // With room for two, a and b fill the cache. Asking for a again makes b the oldest, so c
    // pushes out b; without that request, a would go instead.
    fonts().setCapacity(2);
    auto a = fonts().text("a", FontStyle::Regular, 16);
    fonts().text("b", FontStyle::Regular, 16);
    EXPECT_EQ(fonts().text("a", FontStyle::Regular, 16), a);  // a is now the most recent
    fonts().text("c", FontStyle::Regular, 16);                // evicts b
    EXPECT_EQ(fonts().cachedCount(), 2u);
    EXPECT_EQ(fonts().text("a", FontStyle::Regular, 16), a);
}

TEST_F(FontCacheTest, DrawnTextTakesItsColourAndAlpha) {
    ASSERT_TRUE(fonts().available());
    TextStyle style;
    style.size = 60;
    style.font = FontStyle::Bold;
    style.color = Color::red();
    // The pass captures style by reference and stays registered, so changing the colour below
    // affects the next render without adding another pass.
    services.system().addOverlayPass(0, [&](RenderContext& c) {
        c.drawText("\xe2\x96\x88", style, {32.f, 32.f}, {0.5f, 0.5f});
    });
    services.render();
    EXPECT_TRUE(near(centre(), Color::red()));  // the centre of a full block glyph
    style.color = Color::red().withAlpha(0.f);
    services.render();
    // Black shows that zero alpha left the cleared background untouched.
    EXPECT_TRUE(near(centre(), Color::black()));
}

TEST_F(FontCacheTest, WithoutFontsTextIsEmptyAndReportedOnce) {
    // The capture starts before the directory changes, so it sees any message from then on.
    // Several calls with different text and styles must produce just one.
    LogCapture log;
    fonts().setDirectory("/nonexistent/fonts");
    EXPECT_FALSE(fonts().available());
    EXPECT_EQ(fonts().text("Blobsiege", FontStyle::Bold, 20), nullptr);
    EXPECT_EQ(fonts().measure("Blobsiege", FontStyle::Regular, 20), glm::ivec2(0, 0));
    EXPECT_EQ(fonts().text("again", FontStyle::Regular, 20), nullptr);
    EXPECT_EQ(log.count("text will not show"), 1);
}

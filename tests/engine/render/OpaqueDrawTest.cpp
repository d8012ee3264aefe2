/*
 * Checks that drawing opaque images and fills by copying gives the same pixels as blending them,
 * and that opaque shapes which are not upright rectangles cover only themselves. The frame helper
 * paints a busy background, runs the given drawing over it and returns the whole target, so two
 * frames can be compared pixel by pixel. The opaque flag on a texture selects between the two ways
 * of drawing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "HeadlessDeviceOptions.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class OpaqueDraws : public ::testing::Test {
  protected:
    // textures_ is built from device_.sdl(), so device_ must stay declared before it; members are
    // initialised in order of declaration and destroyed in reverse.
    OpaqueDraws() : device_(render_test::HeadlessDeviceOptions(kWidth, kHeight)), textures_(device_.sdl()) {}

    // A busy background, then what draw() puts over it; the whole target afterwards.
    template <typename Draw>
    std::vector<Color> frame(Draw draw) {
        device_.beginFrame(Color::fromHex(0x203040ff));
        {
            RenderContext context(device_.sdl(), &textures_, nullptr, kWidth, kHeight);
            // The half-transparent discs are 36 pixels wide and 25 apart, so they overlap.
            // Anything showing through a draw that should be opaque would change the result.
            for (int i = 0; i < 6; ++i)
                context.fillCircle({20.f + 25.f * float(i), 60.f}, 18.f, {0.9f, 0.3f, 0.1f * float(i), 0.5f});
            draw(context);
        }
        std::vector<Color> pixels;
        // Pixels are stored row by row, so pixel (x, y) is at y * kWidth + x.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(device_.readPixel(x, y));
        return pixels;
    }

    std::shared_ptr<Texture> upload(SDL_Surface* surface, const char* name) {
        // The surface is freed here once the texture exists, so callers hand it over and must not
        // use it again.
        auto texture = textures_.fromSurface(surface, name);
        SDL_FreeSurface(surface);
        return texture;
    }

    RenderDevice device_;
    TextureCache textures_;
};

}  // namespace

TEST_F(OpaqueDraws, KnowsWhichImagesAreOpaque) {
    EXPECT_TRUE(upload(ProceduralTextures::solid(8, 8, 10, 20, 30), "solid")->opaque());
    // The area around the disc is transparent, so copying this image would overwrite what lies
    // behind it.
    EXPECT_FALSE(upload(ProceduralTextures::circle(16), "disc")->opaque());
}

// Copying an opaque image instead of blending it must not change a pixel: the same picture drawn both ways.
TEST_F(OpaqueDraws, CopiedOpaqueImagesAndFillsLookAsBlendedOnes) {
    const auto image = upload(ProceduralTextures::solid(64, 64, 200, 180, 40), "backdrop");
    ASSERT_TRUE(image && image->opaque());
    // Fractional coordinates put the edges between pixels, where two ways of drawing are most
    // likely to round differently.
    const Rect place{10.4f, 7.7f, 121.3f, 80.6f};
    const Color tint{0.8f, 0.9f, 1.f, 1.f};
    const auto drawn = [&](RenderContext& context) {
        context.drawTexture(image.get(), place, tint);
        context.drawTexture(image.get(), {100.f, 60.f, 50.f, 50.f}, tint, 30.f);  // turned: triangles
        context.fillRect({3.3f, 90.2f, 150.4f, 20.5f}, Color::fromHex(0x55aa33ff));
    };
    const std::vector<Color> copied = frame(drawn);
    // Clearing the flag makes the same texture take the blending path, so this must come after the
    // first frame is finished.
    image->setOpaque(false);
    // The white texture's flag is cleared only inside the callback, after the background discs
    // have been issued, so both frames issue those with the flag unchanged.
    const auto white = textures_.white();
    const std::vector<Color> blended = frame([&](RenderContext& context) {
        context.drawTexture(image.get(), place, tint);
        context.drawTexture(image.get(), {100.f, 60.f, 50.f, 50.f}, tint, 30.f);
        // The fill, blended: a white image tinted by the fill's colour.
        white->setOpaque(false);
        context.drawTexture(white.get(), {3.3f, 90.2f, 150.4f, 20.5f}, Color::fromHex(0x55aa33ff));
    });
    ASSERT_EQ(copied.size(), blended.size());
    int differing = 0;
    // The comparison has no tolerance, and a pixel counts once however many of its channels
    // differ.
    for (std::size_t i = 0; i < copied.size(); ++i)
        differing +=
            copied[i].r != blended[i].r || copied[i].g != blended[i].g || copied[i].b != blended[i].b;
    EXPECT_EQ(differing, 0);
}

// A turned quad or a thick diagonal line is written in the same index pattern as a rectangle; filled
// opaque, it must still cover only itself.
TEST_F(OpaqueDraws, TurnedOpaqueFillsAreNotFilledAsRectangles) {
    const Color green = Color::fromHex(0x55aa33ff);
    const std::vector<Color> pixels = frame([&](RenderContext& context) {
        context.drawLine({20.f, 20.f}, {140.f, 100.f}, 6.f, green);
        const glm::vec2 diamond[4] = {{80.f, 5.f}, {100.f, 25.f}, {80.f, 45.f}, {60.f, 25.f}};
        context.fillPolygon(diamond, green);
    });
    const auto isGreen = [&](int x, int y) {
        // Green alone is enough to tell them apart: it is about 0.67 in the fill but only around
        // 0.3 or less in the background and discs.
        return std::abs(pixels[static_cast<std::size_t>(y * kWidth + x)].g - green.g) < 0.01f;
    };
    // The line's midpoint is (80, 60). At x = 130 the line is near y = 93, far from 25. The point
    // (62, 7) is 18 + 18 = 36 from the diamond's centre, counted along the axes, and the diamond
    // reaches only 20.
    EXPECT_TRUE(isGreen(80, 60)) << "on the line";
    EXPECT_FALSE(isGreen(130, 25)) << "inside the line's box, off the line";
    EXPECT_FALSE(isGreen(62, 7)) << "inside the diamond's box, off the diamond";
    EXPECT_TRUE(isGreen(80, 25)) << "inside the diamond";
}

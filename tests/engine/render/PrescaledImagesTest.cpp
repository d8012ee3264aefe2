/*
 * Compares images drawn through the prescaled-copy store with the same images drawn directly,
 * pixel for pixel over the whole target. One helper renders both ways, taking either the store or
 * null, and the store's counter then tells whether a copy was made. A steady size must yield one
 * copy, while a size that keeps changing must yield none.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HeadlessDeviceOptions.h"
#include "engine/render/PrescaledImages.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

class PrescaledImagesTest : public ::testing::Test {
  protected:
    PrescaledImagesTest()
        : device_(render_test::HeadlessDeviceOptions(kWidth, kHeight)),
          textures_(device_.sdl()),
          prescaled_(device_.sdl()) {
        // An opaque picture with detail in every texel, so a shifted or differently filtered copy shows.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 29, 32, SDL_PIXELFORMAT_ARGB8888);
        // The pitch is in bytes, so it is divided by 4 to index 32-bit pixels. Texel (2, 3), for
        // example, gets red 14, green 27 and blue 6.
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                pixels[y * surface->pitch / 4 + x] = 0xff000000u | Uint32(x * 7 % 256) << 16 |
                                                     Uint32(y * 9 % 256) << 8 | Uint32((x * y) % 256);
        image_ = textures_.fromSurface(surface, "detail");
        SDL_FreeSurface(surface);
    }

    // The image at dst inside a clip, then a fill across the clip's edge; the whole target afterwards.
    std::vector<Color> frame(PrescaledImages* prescaled, const Rect& dst) {
        device_.beginFrame(Color::fromHex(0x203040ff));
        {
            RenderContext context(device_.sdl(), &textures_, nullptr, kWidth, kHeight);
            context.setPrescaledImages(prescaled);
            context.pushClipRect({2.f, 3.f, 150.f, 110.f});
            context.drawTexture(image_.get(), dst, Color::fromHex(0xffe0c0ff));
            // The clip ends at x = 152 and y = 113 while this fill reaches 180 and 140, so a clip
            // lost while drawing the image would show.
            context.fillRect({100.f, 90.f, 80.f, 50.f}, {0.2f, 0.9f, 0.4f, 0.6f});
        }
        std::vector<Color> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(device_.readPixel(x, y));
        return pixels;
    }

    // Declared first because the members below are built from its SDL renderer; reverse
    // destruction also releases them before the device.
    RenderDevice device_;
    TextureCache textures_;
    PrescaledImages prescaled_;
    std::shared_ptr<Texture> image_;
};

TEST_F(PrescaledImagesTest, AnImageDrawnFromItsScaledCopyLooksAsDrawnDirectly) {
    // A fractional position inside the target, a picture overhanging all four sides, and one on
    // whole pixels.
    const Rect cases[] = {
        {3.3f, 4.6f, 141.f, 97.2f}, {-20.5f, -9.f, 200.f, 150.f}, {10.f, 10.f, 120.f, 90.f}};
    for (const Rect& dst : cases) {
        SCOPED_TRACE(testing::Message() << dst.x << "," << dst.y << " " << dst.width << "x" << dst.height);
        const std::vector<Color> direct = frame(nullptr, dst);
        // The counter runs on across the cases, so each one checks for an increase of one over its
        // four frames.
        const int before = prescaled_.made();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(frame(&prescaled_, dst), direct) << "frame " << i;
        EXPECT_EQ(prescaled_.made(), before + 1);
    }
}

TEST_F(PrescaledImagesTest, APictureChangingSizeEveryFrameOrTwoIsDrawnDirectly) {
    for (int i = 0; i < 12; ++i) {
        // Integer division holds each size for two frames: 100x80 for i = 0 and 1, 104x83 for 2
        // and 3, up to 120x95.
        const Rect dst{5.f, 5.f, 100.f + 4.f * float(i / 2), 80.f + 3.f * float(i / 2)};
        EXPECT_EQ(frame(&prescaled_, dst), frame(nullptr, dst));
    }
    EXPECT_EQ(prescaled_.made(), 0);
}

}  // namespace

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
    OpaqueDraws() : device_(headless()), textures_(device_.sdl()) {}

    static RenderDevice::Options headless() {
        RenderDevice::Options o;
        o.headless = true;
        o.width = kWidth;
        o.height = kHeight;
        return o;
    }

    // A busy background, then what draw() puts over it; the whole target afterwards.
    template <typename Draw>
    std::vector<Color> frame(Draw draw) {
        device_.beginFrame(Color::fromHex(0x203040ff));
        {
            RenderContext context(device_.sdl(), &textures_, nullptr, kWidth, kHeight);
            for (int i = 0; i < 6; ++i)
                context.fillCircle({20.f + 25.f * float(i), 60.f}, 18.f, {0.9f, 0.3f, 0.1f * float(i), 0.5f});
            draw(context);
        }
        std::vector<Color> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(device_.readPixel(x, y));
        return pixels;
    }

    std::shared_ptr<Texture> upload(SDL_Surface* surface, const char* name) {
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
    EXPECT_FALSE(upload(ProceduralTextures::circle(16), "disc")->opaque());
}

// Copying an opaque image instead of blending it must not change a pixel: the same picture drawn both ways.
TEST_F(OpaqueDraws, CopiedOpaqueImagesAndFillsLookAsBlendedOnes) {
    const auto image = upload(ProceduralTextures::solid(64, 64, 200, 180, 40), "backdrop");
    ASSERT_TRUE(image && image->opaque());
    const Rect place{10.4f, 7.7f, 121.3f, 80.6f};
    const Color tint{0.8f, 0.9f, 1.f, 1.f};
    const auto drawn = [&](RenderContext& context) {
        context.drawTexture(image.get(), place, tint);
        context.drawTexture(image.get(), {100.f, 60.f, 50.f, 50.f}, tint, 30.f);  // turned: triangles
        context.fillRect({3.3f, 90.2f, 150.4f, 20.5f}, Color::fromHex(0x55aa33ff));
    };
    const std::vector<Color> copied = frame(drawn);
    image->setOpaque(false);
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
    for (std::size_t i = 0; i < copied.size(); ++i)
        differing +=
            copied[i].r != blended[i].r || copied[i].g != blended[i].g || copied[i].b != blended[i].b;
    EXPECT_EQ(differing, 0);
}

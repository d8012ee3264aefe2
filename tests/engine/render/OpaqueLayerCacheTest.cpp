#include <gtest/gtest.h>

#include <vector>

#include "HeadlessDeviceOptions.h"
#include "engine/render/OpaqueLayerCache.h"
#include "engine/render/PrescaledImages.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// A screen-covering layer as a loading screen draws it: an opaque backdrop, blended shapes over it, and a bar
// at the end whose length changes from frame to frame. Drawn through the cache it must look as drawn
// directly, every frame, while the still part comes from the kept picture.
class OpaqueLayerCacheTest : public ::testing::Test {
  protected:
    OpaqueLayerCacheTest()
        : device_(render_test::HeadlessDeviceOptions(kWidth, kHeight)),
          textures_(device_.sdl()),
          prescaled_(device_.sdl()) {}

    struct Layer {
        Color backdrop = Color::fromHex(0x1b1f3aff);
        Color glow = {0.6f, 0.3f, 0.9f, 0.4f};
        float bar = 10.f;
        const Texture* badge = nullptr;  // drawn after the glow when set
    };

    std::vector<Color> frame(const Layer& layer, bool cached) {
        device_.beginFrame(Color::fromHex(0xff00ffff));  // shows wherever the layer failed to cover
        {
            RenderContext context(device_.sdl(), &textures_, nullptr, kWidth, kHeight);
            context.setPrescaledImages(&prescaled_);
            const auto paint = [&layer](RenderContext& into) {
                into.fillRect({0.f, 0.f, float(kWidth), float(kHeight)}, layer.backdrop);
                into.fillCircle({40.f, 30.f}, 25.f, layer.glow);
                if (layer.badge)
                    into.drawTexture(layer.badge, {60.f, 10.f, 20.f, 20.f}, Color::white(), 30.f);
                into.pushClipRect({10.f, 5.f, 50.f, 40.f});
                into.fillRoundedRect({5.f, 20.f, 70.f, 20.f}, 8.f, {0.9f, 0.8f, 0.2f, 0.7f});
                into.popClipRect();
                into.fillRoundedRect({8.f, 55.f, layer.bar, 10.f}, 5.f, {0.2f, 0.8f, 0.4f, 1.f});
            };
            if (cached)
                cache_.draw(context, paint);
            else
                paint(context);
        }
        std::vector<Color> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(device_.readPixel(x, y));
        return pixels;
    }

    RenderDevice device_;
    TextureCache textures_;
    PrescaledImages prescaled_;
    OpaqueLayerCache cache_;
};

TEST_F(OpaqueLayerCacheTest, TheStillPartIsKeptAndTheLayerLooksAsDrawnDirectly) {
    Layer layer;
    for (int i = 0; i < 6; ++i) {
        layer.bar = 10.f + 9.f * float(i);  // the bar grows every frame
        EXPECT_EQ(frame(layer, true), frame(layer, false)) << "frame " << i;
    }
    EXPECT_EQ(cache_.made(), 1);
    EXPECT_EQ(cache_.reused(), 4);

    // A change in the kept part is drawn at once, then kept anew.
    layer.glow = {0.2f, 0.9f, 0.9f, 0.5f};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame(layer, true), frame(layer, false)) << "after the change " << i;
    EXPECT_EQ(cache_.made(), 2);
}

TEST_F(OpaqueLayerCacheTest, ALayerThatDoesNotCoverTheTargetIsDrawnAsItComes) {
    Layer layer;
    layer.backdrop.a = 0.5f;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(layer, true), frame(layer, false));
    EXPECT_EQ(cache_.made(), 0);
}

// A texture no shared pointer owns cannot be held until the replay: the layer is drawn as it comes.
TEST_F(OpaqueLayerCacheTest, ALayerWithATextureThatCannotBeHeldIsDrawnAsItComes) {
    SDL_Surface* surface = ProceduralTextures::circle(16);
    Texture badge(SDL_CreateTextureFromSurface(device_.sdl(), surface), 16, 16, "badge");
    SDL_FreeSurface(surface);
    Layer layer;
    layer.badge = &badge;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(layer, true), frame(layer, false));
    EXPECT_EQ(cache_.made(), 0);
}

}  // namespace

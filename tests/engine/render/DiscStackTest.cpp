/*
 * Compares a generated texture of stacked discs with the same discs drawn one at a time, and
 * checks which stack names the texture cache accepts. Both pictures are drawn on an off-screen
 * device over the same background and read back into pixel lists, whose differences are then
 * limited both at the worst pixel and on average.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kSide = 300;

RenderDevice::Options Headless() {
    RenderDevice::Options o;
    o.headless = true;
    o.width = kSide;
    o.height = kSide;
    return o;
}

std::vector<Color> Pixels(const RenderDevice& device) {
    std::vector<Color> pixels;
    // Rows come first, so equal indices in two lists mean the same pixel.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) pixels.push_back(device.readPixel(x, y));
    return pixels;
}

}  // namespace

// The generated stack stands in for discs drawn one over another (the splash and loading glows): the two
// pictures must agree pixel by pixel, within the rounding each 8-bit blend adds (every one of the twelve
// blends rounds down, so the discs come out a level or two darker on average).
TEST(DiscStack, LooksLikeItsDiscsDrawnOneOverAnother) {
    // The cache uses the device's renderer, so the device is declared first and is destroyed last.
    RenderDevice device(Headless());
    TextureCache textures(device.sdl());
    const Color background = Color::fromHex(0xffd24aff);
    constexpr int kLayers = 12;
    constexpr float kShrink = 0.07f;
    constexpr float kDiameter = 283.4f;
    // Blending does not simply add the layers up: at the centre, twelve of them cover 1 - (1 -
    // 0.0467)^12, about 0.44, not 0.56.
    const float layerAlpha = 0.56f / kLayers;
    const glm::vec2 centre{151.3f, 148.6f};

    device.beginFrame(background);
    {
        RenderContext context(device.sdl(), &textures, nullptr, kSide, kSide);
        // Each disc is smaller than the last by 7% of the full diameter, so the twelfth is 23% of
        // it, about 65 pixels wide.
        for (int i = 0; i < kLayers; ++i)
            context.fillCircle(centre, kDiameter * (1.f - kShrink * float(i)) * 0.5f,
                               {1.f, 1.f, 1.f, layerAlpha});
    }
    const std::vector<Color> discs = Pixels(device);

    device.beginFrame(background);
    {
        RenderContext context(device.sdl(), &textures, nullptr, kSide, kSide);
        // The texture is requested at 283 whole pixels but drawn 283.4 wide, around the same
        // centre as the discs.
        const auto stack =
            textures.get(TextureCache::discStackName(kLayers, kShrink, layerAlpha), int(kDiameter));
        ASSERT_TRUE(stack);
        context.drawTexture(stack.get(),
                            {centre.x - kDiameter * 0.5f, centre.y - kDiameter * 0.5f, kDiameter, kDiameter});
    }
    const std::vector<Color> stacked = Pixels(device);

    float worst = 0.f;
    double sum = 0.0;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        // Takes the channel that differs most. The values are absolute, so lighter and darker
        // pixels cannot cancel out in the sum.
        const float d = std::max({std::abs(discs[i].r - stacked[i].r), std::abs(discs[i].g - stacked[i].g),
                                  std::abs(discs[i].b - stacked[i].b)});
        worst = std::max(worst, d);
        sum += d;
    }
    EXPECT_LE(worst * 255.f, 8.f) << "some pixel differs by more than the rims' half-pixel placement";
    // The mean runs over the whole target, including the background outside the discs.
    EXPECT_LE(sum / double(discs.size()) * 255.0, 2.5) << "the stack is lighter or darker overall";
}

TEST(DiscStack, MalformedNamesAreNotShapes) {
    RenderDevice device(Headless());
    TextureCache textures(device.sdl());
    // The names have too few or too many fields, values out of range, or letters in place of
    // numbers.
    for (const char* name :
         {"@discs:", "@discs:12", "@discs:12:700", "@discs:0:700:500", "@discs:12:700:500:1",
          "@discs:99:700:500", "@discs:12:-1:500", "@discs:12:700:20000", "@discs:a:b:c"})
        EXPECT_FALSE(textures.find(name, 64)) << name;
    // A well-formed name must still work, or a lookup that refuses everything would pass the loop
    // above.
    EXPECT_TRUE(textures.find(TextureCache::discStackName(3, 0.2f, 0.3f), 64));
}

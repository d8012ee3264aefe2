/*
 * Exercises the render device from drawing to saved image, both headless and with a window on
 * SDL's dummy driver. Scene tests draw through the shared fixture, while the device tests
 * construct a device themselves and control the video driver through the environment. Results are
 * checked twice over: by reading pixels back and by counting the colours in a PNG reloaded from
 * disk.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

using namespace engine;
using render_test::near;

namespace {

std::filesystem::path tempPng(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("blobsiege_render_") + name + ".png");
}

// Distinct colours in a PNG, read back from disk as a viewer would.
std::size_t distinctColours(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    // Zero satisfies neither caller, so an unreadable screenshot fails the test.
    if (!loaded) return 0;
    // One known 32-bit format lets a whole pixel be compared as a single integer; rows are then
    // stepped by pitch, which may exceed the width.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            colours.insert(
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x]);
    SDL_FreeSurface(s);
    return colours.size();
}

class HeadlessFrame : public render_test::RenderTestScene {};

}  // namespace

TEST_F(HeadlessFrame, DrawsCamerasSpritesAndScreenshotsTheLastFrame) {
    addCamera(Color(0.2f, 0.3f, 0.4f));
    addQuad(Color::red(), {0.f, 0.f, 0.f}, {4.f, 4.f});
    services.render();

    EXPECT_EQ(engine.screen().width, kWidth);
    EXPECT_EQ(engine.screen().height, kHeight);
    EXPECT_FLOAT_EQ(engine.screen().safeArea.height, static_cast<float>(kHeight));
    // The quad spans 2 units either side of the centre in a view of 5, roughly pixels 19 to 45, so
    // (1, 1) shows background.
    EXPECT_TRUE(near(pixelAt(1, 1), Color(0.2f, 0.3f, 0.4f)));
    EXPECT_TRUE(near(centre(), Color::red()));

    const auto path = tempPng("frame");
    ASSERT_TRUE(services.screenshot(path.string()));
    EXPECT_GE(distinctColours(path), 2u) << "the screenshot is a single flat colour";
    std::filesystem::remove(path);
}

TEST_F(HeadlessFrame, ScreenshotToAnUnwritablePlaceFailsWithoutCrashing) {
    addCamera();
    services.render();
    LogCapture log;
    EXPECT_FALSE(services.screenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.contains("screenshot"));
}

TEST(RenderDevice, HeadlessNeedsNoVideoDriver) {
    // A driver that does not exist: any use of the video subsystem would fail.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer
    // serves only as a was-it-set flag.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    // Compared before and after rather than with zero, since another test in this process may have
    // started video already.
    const Uint32 videoBefore = SDL_WasInit(SDL_INIT_VIDEO);
    RenderDevice::Options o;
    o.headless = true;
    o.width = 30;
    o.height = 50;
    RenderDevice device(o);
    // Restored ahead of the first ASSERT, which would leave the test early and leak the bogus
    // driver into later ones.
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(device.ok());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), videoBefore);
    EXPECT_EQ(device.width(), 30);
    EXPECT_EQ(device.height(), 50);
    device.beginFrame(Color::green());
    EXPECT_TRUE(near(device.readPixel(29, 49), Color::green()));
    EXPECT_TRUE(near(device.readPixel(-1, 0), Color::black()));  // out of range reads as black
}

TEST(RenderDevice, WindowedOpensOnTheDummyDriverAndKeepsTheLastFrame) {
    // The final 0 means do not overwrite, so a driver already chosen in the environment stays.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    RenderDevice::Options o;
    // Needed because the pixels are read after present(), when SDL no longer guarantees the back
    // buffer's contents.
    o.captureFrames = true;
    RenderDevice device(o);
    ASSERT_TRUE(device.ok());
    // No size was set in the options, so these are the defaults.
    EXPECT_EQ(device.width(), 540);
    EXPECT_EQ(device.height(), 960);
    device.beginFrame(Color::blue());
    device.present();
    EXPECT_TRUE(near(device.readPixel(10, 10), Color::blue()));
    const auto path = tempPng("window");
    EXPECT_TRUE(device.screenshot(path.string()));
    EXPECT_EQ(distinctColours(path), 1u);
    std::filesystem::remove(path);
}

// What the renderer keeps from frame to frame to draw less (scaled copies of large images) must not change
// the picture: each screen drawn with it and without it, on the same frame, pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "framework/SceneLoadingScreen.h"
#include "game/level/GameManager.h"
#include "screens/HeadlessGame.h"
#include "screens/MainMenu.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::vector<std::uint32_t> Pixels(engine::RenderServices& render) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    EXPECT_EQ(SDL_RenderReadPixels(render.device().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   kWidth * 4),
              0);
    return pixels;
}

// The largest difference of one colour channel between the two pictures, and how many pixels differ.
struct Difference {
    int largest = 0;
    int pixels = 0;
};
Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++d.pixels;
        for (int shift = 0; shift < 32; shift += 8)
            d.largest =
                std::max(d.largest, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
    }
    return d;
}

// The current frame drawn without anything kept, then twice with it (the first keeps, the second draws from
// what was kept); both pictures of the last frame must match. Where something should be kept, it must have
// been, or the comparison shows nothing.
void ExpectSamePicture(engine::RenderServices& render, const std::string& screen, bool keeps = true) {
    SCOPED_TRACE(screen);
    engine::RenderSystem& system = render.system();
    system.setKeepScaledImages(false);
    system.draw();
    const std::vector<std::uint32_t> plain = Pixels(render);
    system.setKeepScaledImages(true);
    system.draw();
    system.draw();
    system.draw();
    if (keeps) {
        EXPECT_GT(system.keptScaledImages(), 0) << "nothing was kept: the comparison shows nothing";
    }
    const Difference d = Compare(plain, Pixels(render));
    // Exact as built; a few levels on a few pixels would still be invisible.
    EXPECT_LE(d.largest, 2);
    EXPECT_LE(d.pixels, kWidth * kHeight / 1000);
}

TEST(KeptDrawingPicturesTest, HomeLoadingAndGameplayLookTheSame) {
    engine::test::TempDir dir;
    // Level 10: the benchmarks' level.
    Game::UI::test::HeadlessGame game(dir.path() / "data", kWidth, kHeight, 10);
    ASSERT_TRUE(game.ok());
    game.RunTo(360);
    ASSERT_TRUE(Game::UI::MainMenu::Instance() && Game::UI::MainMenu::Instance()->IsShownOrAlmost());
    engine::RenderServices& render = game.Render();
    ExpectSamePicture(render, "home");

    BrannicFramework::SceneLoadingScreen* loading = BrannicFramework::SceneLoadingScreen::Instance();
    ASSERT_TRUE(loading);
    loading->Show();
    loading->UpdateProgress(0.5f);
    game.RunTo(400);
    ExpectSamePicture(render, "loading");
    loading->Hide();

    Game::UI::MainMenu::Instance()->OnPlayButtonClicked();
    game.RunTo(900);
    ASSERT_TRUE(Game::GameManager::Instance() && Game::GameManager::Instance()->IsGameStarted());
    ExpectSamePicture(render, "gameplay");
}

TEST(KeptDrawingPicturesTest, TitleLooksTheSame) {
    engine::Engine engine;
    engine::RenderServices::Options options;
    options.device.headless = true;
    options.device.width = kWidth;
    options.device.height = kHeight;
    engine::RenderServices render(engine, options);
    TitleScene::Register(engine);
    engine.scenes().loadScene(TitleScene::kName);
    engine.run(30, 1.f / 60.f);
    // Nothing of the title is a large opaque image.
    ExpectSamePicture(render, "title", false);
}

}  // namespace
}  // namespace app

// The splash covers the screen opaquely, so the loading screen waiting under it at boot is not drawn while
// it shows. Nothing of it could be seen: the picture must be the one drawing it gives, and it must be drawn
// again once the splash is over.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/SplashScreen.h"
#include "screens/HeadlessGame.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::vector<std::uint32_t> Drawn(engine::RenderServices& render) {
    render.system().draw();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    EXPECT_EQ(SDL_RenderReadPixels(render.device().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   kWidth * 4),
              0);
    return pixels;
}

TEST(SplashCoverTest, WhatTheSplashHidesIsNotDrawnUntilItEnds) {
    engine::test::TempDir dir;
    Game::UI::test::HeadlessGame game(dir.path() / "data", kWidth, kHeight, 0);
    ASSERT_TRUE(game.ok());
    game.RunTo(1);
    ASSERT_TRUE(BrannicFramework::SplashScreen::Instance() &&
                BrannicFramework::SplashScreen::Instance()->IsShowing());
    BrannicFramework::SceneLoadingScreen* loading = BrannicFramework::SceneLoadingScreen::Instance();
    ASSERT_TRUE(loading && loading->IsShown());  // shown as ever, only not drawn
    engine::Canvas* canvas = loading->getComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->enabled());

    engine::RenderServices& render = game.Render();
    render.system().setKeepDrawings(false);  // both pictures drawn in full
    const std::vector<std::uint32_t> covered = Drawn(render);
    canvas->setEnabled(true);
    EXPECT_EQ(Drawn(render), covered) << "the splash does not hide the loading screen";
    canvas->setEnabled(false);  // as the splash keeps it

    game.RunTo(60);  // the splash lasts 0.4 s
    EXPECT_FALSE(BrannicFramework::SplashScreen::Instance() &&
                 BrannicFramework::SplashScreen::Instance()->IsShowing());
    EXPECT_TRUE(canvas->enabled());
}

}  // namespace
}  // namespace app

// What the renderer keeps from frame to frame to draw less (scaled copies of large images, the enemy's face
// composed into its skin, the still part of a screen-covering canvas) must not change the picture: each
// screen drawn with it and without it, on the same frame, compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasRegistry.h"
#include "framework/SceneLoadingScreen.h"
#include "game/data/BlobFamily.h"
#include "game/enemy/EnemyController.h"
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

// Pixels of `a` outside the colours of the pixels of `b` around them (each channel between the lowest and
// the highest within one pixel, give or take a few levels). An image resampled on another grid moves its
// edges by under a pixel and blends across them, differing nowhere else; a wrong, moved, missing or tinted
// picture fails over its whole area.
int Unmatched(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    constexpr int kLevels = 8;
    int unmatched = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t p = a[static_cast<std::size_t>(y * kWidth + x)];
            bool inside = true;
            for (int shift = 0; shift < 24 && inside; shift += 8) {
                int lo = 255, hi = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, kHeight - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, kWidth - 1); ++nx) {
                        const int c = int((b[static_cast<std::size_t>(ny * kWidth + nx)] >> shift) & 0xff);
                        lo = std::min(lo, c), hi = std::max(hi, c);
                    }
                const int c = int((p >> shift) & 0xff);
                inside = c >= lo - kLevels && c <= hi + kLevels;
            }
            unmatched += !inside;
        }
    return unmatched;
}

// The current frame drawn without anything kept, then several times with it (the first draws keep, the last
// draws from what was kept); both pictures of the last frame must match. Where something should be kept, it
// must have been, or the comparison shows nothing.
void ExpectSamePicture(engine::RenderServices& render, const std::string& screen, bool keeps = true) {
    SCOPED_TRACE(screen);
    engine::RenderSystem& system = render.system();
    system.setKeepDrawings(false);
    system.draw();
    const std::vector<std::uint32_t> plain = Pixels(render);
    system.setKeepDrawings(true);
    for (int i = 0; i < 4; ++i) system.draw();
    if (keeps) {
        EXPECT_GT(system.keptScaledImages(), 0) << "nothing was kept: the comparison shows nothing";
    }
    const std::vector<std::uint32_t> kept = Pixels(render);
    const int lost = Unmatched(plain, kept), added = Unmatched(kept, plain);
    std::printf("%s: %d pixels lost, %d added\n", screen.c_str(), lost, added);
    EXPECT_LE(lost, kWidth * kHeight / 2000);
    EXPECT_LE(added, kWidth * kHeight / 2000);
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
    const int reused = engine::CanvasRegistry::of(game.engine()).keptLayersReused();
    ExpectSamePicture(render, "loading");
    EXPECT_GT(engine::CanvasRegistry::of(game.engine()).keptLayersReused(), reused)
        << "the loading screen was not drawn from its kept picture";
    loading->Hide();

    Game::UI::MainMenu::Instance()->OnPlayButtonClicked();
    game.RunTo(900);
    ASSERT_TRUE(Game::GameManager::Instance() && Game::GameManager::Instance()->IsGameStarted());
    ExpectSamePicture(render, "gameplay");
    const auto composed = [&game](int (engine::MeshRenderer::*count)() const) {
        int sum = 0;
        for (const engine::MeshRenderer* mesh : game.engine().findObjectsOfType<engine::MeshRenderer>())
            sum += (mesh->*count)();
        return sum;
    };
    EXPECT_GT(composed(&engine::MeshRenderer::compositesMade), 0)
        << "the enemy's face was not composed into its skin";

    // Craters across the body, over the face too, more than stay shown, so that the older ones have faded:
    // their decals are composed into the skin and must look as drawn on their own.
    Game::EnemyController* enemy = Game::GameManager::Instance()->Enemy();
    ASSERT_TRUE(enemy);
    int frame = 900;
    for (int i = 0; i < 9; ++i) {
        const float a = 2.39996f * static_cast<float>(i);
        const float r = 2.3f + 0.2f * static_cast<float>(i % 3);
        enemy->Hit(Game::BlobFamily::Water, 1,
                   enemy->GravityCenter() + r * glm::vec2(std::cos(a), std::sin(a)));
        game.RunTo(frame += 6);
    }
    game.RunTo(frame + 30);
    ExpectSamePicture(render, "gameplay with craters");
    EXPECT_GT(composed(&engine::MeshRenderer::layersComposed), 2) << "no crater was composed into the skin";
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

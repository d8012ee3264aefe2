/*
 * Loads the title scene into a headless renderer and checks that it draws a camera view with one
 * overlay pass, and that the pass goes away once the scene is unloaded. The picture itself is
 * checked only where a font is available.
 */
#include <gtest/gtest.h>

#include "app/TitleScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"

namespace {

engine::RenderServices::Options headless() {
    engine::RenderServices::Options o;
    o.device.headless = true;
    o.device.width = 135;
    o.device.height = 240;
    return o;
}

}  // namespace

TEST(TitleScene, DrawsTheSceneAndItsTitleUntilUnloaded) {
    engine::Engine engine;
    engine::RenderServices render(engine, headless());
    app::TitleScene::Register(engine);
    ASSERT_TRUE(engine.scenes().loadScene(app::TitleScene::kName));
    engine.run(2);
    render.render();
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(render.system().overlayPassCount(), 1u);
    EXPECT_GT(render.system().lastStats().renderers, 10);

    // The title's white letters sit in the upper part of the screen, over the dark background.
    if (render.fonts().available()) {
        // Counts nearly white pixels in a band of 115 by 30, sized for the 135 by 240 screen set
        // above. More than 30 of its 3450 pixels must be bright, so changing the screen size means
        // moving the band.
        int bright = 0;
        for (int y = 20; y < 50; ++y)
            for (int x = 10; x < 125; ++x) {
                const engine::Color c = render.device().readPixel(x, y);
                bright += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            }
        EXPECT_GT(bright, 30);
    }

    engine.scenes().unloadScene(app::TitleScene::kName);
    render.render();
    EXPECT_EQ(render.system().overlayPassCount(), 0u);
}

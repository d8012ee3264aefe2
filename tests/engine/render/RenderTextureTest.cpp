/*
 * Renders a second camera into an off-screen texture and checks the result through the texture's
 * own state and through pixels read back from the screen. The scene tests put that camera in
 * place, call frame() to step the engine and render once, and only then look at pixels or
 * counters. A texture reaches the screen only where a raw image shows it, so both steps are tested
 * apart. The last test needs no scene: it runs a texture cache on a bare software renderer to see
 * what is left of a texture that outlives the cache.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "RenderTestScene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using render_test::near;

namespace {

// A stage far from the main camera's view with its own camera drawing into a texture.
class RenderTextureTest : public render_test::RenderTestScene {
  protected:
    // A quad meant for the picture camera has to be placed around this x.
    static constexpr float kStageX = 100.f;

    // Takes its own share of the texture, so a test can keep its pointer and inspect the texture
    // after rendering.
    Camera* addPictureCamera(std::shared_ptr<RenderTexture> texture, const Color& background) {
        Object* o = Object::create("Picture Camera");
        o->transform().setPosition({kStageX, 0.f, -10.f});
        auto* camera = o->addComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(5.f);
        camera->setBackgroundColor(background);
        camera->setTargetTexture(std::move(texture));
        return camera;
    }

    // A raw image over the left half of the screen showing the texture.
    RawImage* showOnScreen(std::shared_ptr<RenderTexture> texture) {
        Canvas* canvas = UiBuilder::canvas("Canvas");
        RectTransform* rect = UiBuilder::stretched("Picture", &canvas->object());
        // The rect covers x from 0 to half the width at full height, so the pixel at kWidth / 4 is
        // the middle of the picture and the one at kWidth * 3 / 4 lies outside it.
        rect->setAnchors({0.f, 0.f}, {0.5f, 1.f});
        auto* image = rect->object().addComponent<RawImage>();
        image->setTexture(std::move(texture));
        return image;
    }

    // One step and one render per call, which is what lets the tests compare framesDrawn() with
    // the number of calls.
    void frame() {
        engine.frame(1.f / 60.f);
        services.render();
    }
};

TEST_F(RenderTextureTest, ACameraWithATargetDrawsIntoItAndNotOntoTheScreen) {
    addCamera(Color::black());
    addQuad(Color::red(), {kStageX, 0.f, 0.f}, {4.f, 4.f});
    auto texture = std::make_shared<RenderTexture>(32, 32, "Picture");
    addPictureCamera(texture, Color::green());
    frame();
    ASSERT_NE(texture->texture(), nullptr);
    // Nothing displays the texture yet, so the camera draws into its target whether or not the
    // picture is in use.
    EXPECT_EQ(texture->framesDrawn(), 1);
    EXPECT_EQ(texture->texture()->width(), 32);
    // Nothing of the picture camera's view or background reaches the screen by itself.
    EXPECT_TRUE(near(centre(), Color::black()));
    EXPECT_TRUE(near(pixelAt(kWidth / 4, kHeight / 2), Color::black()));

    showOnScreen(texture);
    frame();
    EXPECT_EQ(texture->framesDrawn(), 2) << "redrawn every frame";
    // The left half shows the picture: the red quad in the middle of a green background.
    EXPECT_TRUE(near(pixelAt(kWidth / 4, kHeight / 2), Color::red()));
    // A pixel close to the screen's corner shows the background, so the picture fills its half up
    // to the edge.
    EXPECT_TRUE(near(pixelAt(2, 2), Color::green()));
    EXPECT_TRUE(near(pixelAt(kWidth * 3 / 4, kHeight / 2), Color::black()))
        << "the right half is the screen's";
}

TEST_F(RenderTextureTest, ANewSizeOrAReleaseMakesTheTextureAgain) {
    addCamera();
    auto texture = std::make_shared<RenderTexture>(16, 16);
    addPictureCamera(texture, Color::blue());
    frame();
    const Texture* first = texture->texture();
    ASSERT_NE(first, nullptr);
    frame();
    EXPECT_EQ(texture->texture(), first) << "kept while its size holds";

    // The new pointer is not compared with the first one, since a fresh texture could be allocated
    // at the old address; the dimensions show that it was made again.
    texture->resize(40, 24);
    frame();
    ASSERT_NE(texture->texture(), nullptr);
    EXPECT_EQ(texture->texture()->width(), 40);
    EXPECT_EQ(texture->texture()->height(), 24);

    // The texture goes at once, without waiting for a frame, and the next frame brings it back
    // with no further call.
    texture->release();
    EXPECT_EQ(texture->texture(), nullptr);
    frame();
    EXPECT_NE(texture->texture(), nullptr);
}

TEST_F(RenderTextureTest, ASizeOutOfRangeMakesNoTextureAndDrawsNothing) {
    addCamera(Color::black());
    // A zero width, a negative height and a width of 1048576, which is above the upper limit.
    for (const glm::ivec2 size : {glm::ivec2(0, 16), glm::ivec2(16, -3), glm::ivec2(1 << 20, 16)}) {
        auto texture = std::make_shared<RenderTexture>(size.x, size.y);
        Camera* camera = addPictureCamera(texture, Color::green());
        showOnScreen(texture);
        frame();
        EXPECT_EQ(texture->texture(), nullptr);
        EXPECT_EQ(texture->framesDrawn(), 0);
        EXPECT_TRUE(near(pixelAt(kWidth / 4, kHeight / 2), Color::black()));
        // Objects from earlier rounds stay in the scene, so the camera is switched off to keep it
        // from drawing during the next ones.
        camera->object().setActive(false);
    }
}

TEST(RenderTextureCacheTest, TheCacheReleasesTheTexturesItMadeWhenItGoes) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    std::shared_ptr<Texture> kept;
    {
        // The cache ends with this block while the renderer is still alive, so a null handle
        // afterwards is the cache's doing and not the renderer's.
        TextureCache cache(renderer);
        kept = cache.renderTarget(8, 8, "Target");
        ASSERT_NE(kept, nullptr);
        EXPECT_NE(kept->sdl(), nullptr);
    }
    EXPECT_EQ(kept->sdl(), nullptr) << "a texture held past its renderer must not be drawn";
    // The renderer draws into the surface and therefore goes first. The kept texture is destroyed
    // later still, at the end of the test, when its handle is already null.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

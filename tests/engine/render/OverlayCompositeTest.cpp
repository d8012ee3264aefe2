#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayComposite.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;

// A tinted, opaque body mesh with a two-cell atlas over it (red on the left, blue on the right, each a disc
// on transparency), as the enemy shows its face: the composed texture must show the cell asked for, follow a
// change of cell and of tint, and give way to the two passes when the body fades.
class OverlayCompositeTest : public render_test::RenderTestScene {
  protected:
    OverlayCompositeTest() {
        addCamera();
        engine::Object* body = engine::Object::create("body");
        mesh = body->addComponent<engine::MeshRenderer>();
        engine::Mesh quad;
        quad.vertices = {{-4.f, -4.f, 0.f}, {4.f, -4.f, 0.f}, {4.f, 4.f, 0.f}, {-4.f, 4.f, 0.f}};
        quad.uvs = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
        quad.triangles = {0, 1, 2, 0, 2, 3};
        mesh->setMesh(quad);
        engine::TextureCache& textures = services.textures();
        SDL_Surface* skin = engine::ProceduralTextures::solid(32, 32, 255, 255, 255);
        engine::Material& material = mesh->material();
        material.setMainTexture(textures.fromSurface(skin, "skin"));
        SDL_FreeSurface(skin);
        SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<Uint32*>(atlas->pixels);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const int cx = x < 32 ? 16 : 48, dx = x - cx, dy = y - 16;
                pixels[y * atlas->pitch / 4 + x] =
                    dx * dx + dy * dy < 100 ? (x < 32 ? 0xffff0000u : 0xff0000ffu) : 0x00000000u;
            }
        material.setTexture(engine::Material::SECOND_TEXTURE, textures.fromSurface(atlas, "atlas"));
        SDL_FreeSurface(atlas);
        material.setVector(engine::Material::SECOND_TILING, {0.5f, 1.f, 0.f, 0.f});
        material.setColor({0.f, 1.f, 0.f, 1.f});
    }

    // The middle of the face and a corner of the body, drawn with and without what is kept.
    void expectDrawnAlike(const char* what) {
        SCOPED_TRACE(what);
        services.system().setKeepDrawings(false);
        services.render();
        const Color face = centre(), skin = pixelAt(6, 6);
        services.system().setKeepDrawings(true);
        services.render();
        services.render();
        EXPECT_EQ(centre(), face);
        EXPECT_EQ(pixelAt(6, 6), skin);
    }

    engine::MeshRenderer* mesh = nullptr;
};

TEST_F(OverlayCompositeTest, ShowsTheCellAndTintAskedForAndFollowsTheirChanges) {
    expectDrawnAlike("left cell");
    EXPECT_EQ(centre(), Color::fromHex(0xff0000ff));
    EXPECT_EQ(pixelAt(6, 6), Color::fromHex(0x00ff00ff));
    const int made = mesh->compositesMade();
    EXPECT_GE(made, 1);

    mesh->material().setVector(engine::Material::SECOND_OFFSET, {0.5f, 0.f, 0.f, 0.f});
    expectDrawnAlike("right cell");
    EXPECT_EQ(centre(), Color::fromHex(0x0000ffff));
    mesh->material().setColor({1.f, 1.f, 0.f, 1.f});
    expectDrawnAlike("another tint");
    EXPECT_EQ(pixelAt(6, 6), Color::fromHex(0xffff00ff));
    EXPECT_EQ(mesh->compositesMade(), made + 2);

    // Fading: the body blends, so the overlay is its own pass again (nothing new composed).
    mesh->material().setFloat(engine::Material::FADE, 0.5f);
    expectDrawnAlike("faded");
    EXPECT_EQ(mesh->compositesMade(), made + 2);
}

// A half-transparent magenta square stuck on the body beside its face (a crater decal), registered as a
// layer of the body: composed into the skin, it must look as drawn on its own, be composed anew when it
// fades or goes, and not be composed again while nothing changes.
TEST_F(OverlayCompositeTest, ComposesLayersAsTheyWouldDrawAndFollowsTheirChanges) {
    engine::Object* stuck = engine::Object::create("decal");
    stuck->transform().setPosition({2.8f, -2.8f, 0.f});
    auto* decal = stuck->addComponent<engine::MeshRenderer>();
    decal->setSortingOrder(1);
    engine::Mesh square;
    square.vertices = {{-1.f, -1.f, 0.f}, {1.f, -1.f, 0.f}, {1.f, 1.f, 0.f}, {-1.f, 1.f, 0.f}};
    square.uvs = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    decal->setMesh(square);
    SDL_Surface* white = engine::ProceduralTextures::solid(8, 8, 255, 255, 255);
    decal->material().setMainTexture(services.textures().fromSurface(white, "decal"));
    SDL_FreeSurface(white);
    decal->material().setColor({1.f, 0.f, 1.f, 0.5f});
    mesh->addComposedLayer(decal);

    // The decal's middle, the body beside it and the face, drawn plain and then from the composite.
    const auto expectDrawnLikeOnItsOwn = [&](const char* what) {
        SCOPED_TRACE(what);
        services.system().setKeepDrawings(false);
        services.render();
        const Color onDecal = pixelAt(50, 50), beside = pixelAt(50, 38), face = centre();
        services.system().setKeepDrawings(true);
        services.render();
        services.render();
        EXPECT_TRUE(render_test::near(pixelAt(50, 50), onDecal));
        EXPECT_EQ(pixelAt(50, 38), beside);
        EXPECT_EQ(centre(), face);
        return onDecal;
    };
    const Color shown = expectDrawnLikeOnItsOwn("decal");
    EXPECT_TRUE(render_test::near(shown, {0.5f, 0.5f, 0.5f, 1.f}));  // magenta half over green
    EXPECT_EQ(mesh->layersComposed(), 1);
    const int made = mesh->compositesMade();
    services.render();
    EXPECT_EQ(mesh->compositesMade(), made) << "a still scene composed again";

    decal->material().setFloat(engine::Material::FADE, 0.5f);
    const Color faded = expectDrawnLikeOnItsOwn("faded decal");
    EXPECT_TRUE(render_test::near(faded, {0.25f, 0.75f, 0.25f, 1.f}));
    EXPECT_EQ(mesh->compositesMade(), made + 1);

    stuck->transform().setPosition({-2.8f, -2.8f, 0.f});
    EXPECT_EQ(expectDrawnLikeOnItsOwn("moved away"), Color::fromHex(0x00ff00ff));
    EXPECT_EQ(mesh->compositesMade(), made + 2);

    stuck->setActive(false);
    stuck->transform().setPosition({2.8f, -2.8f, 0.f});
    EXPECT_EQ(expectDrawnLikeOnItsOwn("gone"), Color::fromHex(0x00ff00ff));
    EXPECT_EQ(mesh->layersComposed(), 0);
    EXPECT_EQ(mesh->compositesMade(), made + 3);
}

}  // namespace

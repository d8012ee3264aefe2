#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestScene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using render_test::near;

namespace {

class RenderSystemTest : public render_test::RenderTestScene {};

struct Overlap {
    const char* name;
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    bool redOnTop;
};

class OverlapOrder : public render_test::RenderTestScene, public ::testing::WithParamInterface<Overlap> {};

}  // namespace

TEST_P(OverlapOrder, TheQuadDrawnLastCoversTheOverlap) {
    const Overlap& o = GetParam();
    addCamera();
    // Red is created first, so creation order alone would put blue on top.
    addQuad(Color::red(), {0.f, 0.f, o.redZ}, {4.f, 4.f}, o.redOrder);
    addQuad(Color::blue(), {0.5f, 0.5f, o.blueZ}, {4.f, 4.f}, o.blueOrder);
    services.render();
    EXPECT_TRUE(near(centre(), o.redOnTop ? Color::red() : Color::blue())) << o.name;
}

INSTANTIATE_TEST_SUITE_P(Sorting, OverlapOrder,
                         ::testing::Values(Overlap{"higher sorting order wins", 1, 0.f, 0, 0.f, true},
                                           Overlap{"sorting order beats distance", 0, -5.f, 1, 2.f, false},
                                           Overlap{"same order: nearer wins", 0, -1.f, 0, 1.f, true},
                                           Overlap{"all equal: created later wins", 0, 0.f, 0, 0.f, false}));

TEST_F(RenderSystemTest, CullingMaskLayersAndInactiveObjectsHideRenderers) {
    Camera* camera = addCamera();
    SpriteRenderer* quad = addQuad(Color::red(), {0.f, 0.f, 0.f}, {4.f, 4.f});
    quad->object().setLayer(3);
    camera->setCullingMask(~Layers::maskOf(3));
    services.render();
    EXPECT_TRUE(near(centre(), Color::black()));
    camera->setCullingMask(Layers::maskOf(3));
    services.render();
    EXPECT_TRUE(near(centre(), Color::red()));
    quad->object().setActive(false);
    services.render();
    EXPECT_TRUE(near(centre(), Color::black()));
}

TEST_F(RenderSystemTest, CamerasStackByDepthInTheirViewports) {
    Camera* back = addCamera(Color::green());
    Object* o = Object::create("Overlay Camera");
    o->transform().setPosition({0.f, 0.f, -10.f});
    auto* front = o->addComponent<Camera>();
    front->setDepth(1.f);
    front->setClearFlags(CameraClearFlags::DepthOnly);  // keeps what the camera below drew
    front->setRect({0.5f, 0.f, 0.5f, 1.f});             // right half only
    front->setOrthographic(true);
    back->setCullingMask(Layers::maskOf(0));
    front->setCullingMask(Layers::maskOf(1));
    addQuad(Color::blue(), {0.f, 0.f, 0.f}, {100.f, 100.f})->object().setLayer(1);
    services.render();
    EXPECT_TRUE(near(pixelAt(5, 32), Color::green()));
    EXPECT_TRUE(near(pixelAt(60, 32), Color::blue()));
    EXPECT_EQ(services.system().lastStats().cameras, 2);
}

TEST_F(RenderSystemTest, OverlayPassesRunInOrderAfterCamerasAndGoWithTheirOwner) {
    addCamera();
    addQuad(Color::red(), {0.f, 0.f, 0.f}, {4.f, 4.f});
    std::vector<int> ran;
    auto owner = std::make_shared<int>(0);
    services.system().addOverlayPass(10, [&](RenderContext& c) {
        ran.push_back(10);
        c.fillRect({0.f, 0.f, 64.f, 64.f}, Color::green());
    });
    services.system().addOverlayPass(-5, owner, [&](RenderContext& c) {
        ran.push_back(-5);
        c.pushClipRect({0.f, 0.f, 1.f, 1.f});  // left pushed: must not clip the next pass
    });
    services.render();
    EXPECT_EQ(ran, (std::vector<int>{-5, 10}));
    EXPECT_TRUE(near(centre(), Color::green()));
    owner.reset();
    ran.clear();
    services.render();
    EXPECT_EQ(ran, (std::vector<int>{10}));
}

TEST_F(RenderSystemTest, SecondTextureOffsetPicksAnAtlasCell) {
    // A 2×2 atlas: top-left red, top-right green, bottom-left blue, bottom-right white.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    px[0] = 0xffff0000u;
    px[1] = 0xff00ff00u;
    px[stride] = 0xff0000ffu;
    px[stride + 1] = 0xffffffffu;
    std::shared_ptr<Texture> atlas = services.textures().fromSurface(s, "atlas");
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(atlas->sdl(), SDL_ScaleModeNearest);

    addCamera();
    Object* face = Object::create("face");
    auto* renderer = face->addComponent<MeshRenderer>();
    renderer->setMesh(Mesh::quad({8.f, 8.f}));
    Material& material = renderer->material();
    material.setColor(Color::black());
    material.setTexture(Material::SECOND_TEXTURE, atlas);
    material.setVector(Material::SECOND_TILING, {0.5f, 0.5f, 0.f, 0.f});
    // UVs have their origin at the bottom left: (0.5, 0.5) is the top-right cell.
    material.setVector(Material::SECOND_OFFSET, {0.5f, 0.5f, 0.f, 0.f});
    services.render();
    EXPECT_TRUE(near(centre(), Color::green()));
    material.setVector(Material::SECOND_OFFSET, {0.f, 0.f, 0.f, 0.f});
    services.render();
    EXPECT_TRUE(near(centre(), Color::blue()));
    // Fading reaches both passes.
    material.setFloat(Material::FADE, 0.f);
    services.render();
    EXPECT_TRUE(near(centre(), Color::black()));
}

TEST_F(RenderSystemTest, MeshesWithBadIndicesAndCamerasInsideGeometryDoNotBreakDrawing) {
    Camera* camera = addCamera();
    camera->setOrthographic(false);
    Object* o = Object::create("broken");
    auto* renderer = o->addComponent<MeshRenderer>();
    Mesh mesh = Mesh::quad({4.f, 4.f});
    mesh.triangles.insert(mesh.triangles.end(), {0, 7, -3, 1, 2});  // out of range, and a trailing pair
    mesh.vertices.push_back({std::nanf(""), 0.f, 0.f});
    mesh.triangles.insert(mesh.triangles.end(), {0, 1, 4});
    renderer->setMesh(mesh);
    renderer->material().setColor(Color::red());
    // A floor reaching from behind the camera to beyond the mesh: the part behind must be clipped at
    // the near plane, not projected upside down across the middle of the view.
    Object* floor = Object::create("floor");
    floor->transform().setPosition({0.f, -1.f, -10.f});
    floor->transform().setEulerAngles({90.f, 0.f, 0.f});
    floor->addComponent<SpriteRenderer>()->setSize({4.f, 40.f});
    services.render();
    EXPECT_TRUE(near(centre(), Color::red()));
}

TEST_F(RenderSystemTest, TexturedTrianglesPastTheTargetAreClippedBeforeTheRasteriser) {
    // A soft dot far larger than the target, centred on it, in both windings: the software rasteriser
    // mis-maps (or crashes on) such triangles unless they are cut to the target first.
    for (bool reversed : {false, true}) {
        services.system().addOverlayPass(0, [reversed](RenderContext& c) {
            const auto dot = c.textures()->softDot(256);
            const Color white = Color::white();
            const Vertex2D v[4] = {{{-200.f, 264.f}, white, {0.f, 1.f}},
                                   {{264.f, 264.f}, white, {1.f, 1.f}},
                                   {{264.f, -200.f}, white, {1.f, 0.f}},
                                   {{-200.f, -200.f}, white, {0.f, 0.f}}};
            const int forward[6] = {0, 1, 2, 0, 2, 3}, backward[6] = {0, 2, 1, 0, 3, 2};
            c.drawTriangles(dot.get(), v,
                            reversed ? std::span<const int>(backward) : std::span<const int>(forward));
        });
        services.render();
        // The dot is symmetric about the target's centre, across the diagonal the triangles share.
        EXPECT_TRUE(near(pixelAt(10, 50), pixelAt(50, 10), 0.01f)) << reversed;
        EXPECT_TRUE(near(pixelAt(5, 5), pixelAt(58, 58), 0.03f)) << reversed;
        EXPECT_GT(centre().r, pixelAt(2, 2).r) << reversed;
    }
}

// The enemy's face is drawn by the body's material over the body's own triangles, so a crater that
// crosses the face takes the face with it: no bit of mouth, eye or tear may stay over the empty crater.
// Checked on the pixels of carved, turning enemies at a phone's and a tall phone's resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "EnemyTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "game/enemy/EnemyMeshGenerator.h"

namespace Game {
namespace {

const engine::Color kBackdrop = engine::Color::fromHex(0x1b1f3aff);

struct FaceClipCase {
    const char* enemy;
    int width, height;
};

class EnemyFaceClipTest : public ::testing::TestWithParam<FaceClipCase> {
  protected:
    EnemyFaceClipTest() : resources(engine::Resources::sourceAssetsDir()), services(scene.engine, Options()) {
        engine::Object* camera = engine::Object::create("Main Camera");
        camera->setTag(engine::Camera::MAIN_CAMERA_TAG);
        camera->transform().setPosition({0.f, 0.f, -10.f});
        auto* view = camera->addComponent<engine::Camera>();
        view->setOrthographic(true);
        view->setOrthographicSize(5.5f);
        view->setBackgroundColor(kBackdrop);
    }

    engine::RenderServices::Options Options() {
        engine::RenderServices::Options o;
        o.device.headless = true;
        o.device.width = GetParam().width;
        o.device.height = GetParam().height;
        o.resources = &resources;
        return o;
    }

    std::vector<engine::Color> Frame() {
        services.system().draw();
        std::vector<engine::Color> pixels;
        for (int y = 0; y < GetParam().height; ++y)
            for (int x = 0; x < GetParam().width; ++x) pixels.push_back(services.device().readPixel(x, y));
        return pixels;
    }

    static bool Differs(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.03f;
    }

    engine::Resources resources;
    Testing::EnemyScene scene;
    engine::RenderServices services;
};

TEST_P(EnemyFaceClipTest, CratersAcrossTheFaceTakeTheFaceWithThem) {
    ASSERT_TRUE(services.ok());
    const GameDatabase* content = Testing::ShippedContent();
    ASSERT_TRUE(content);
    EnemyController* enemy =
        scene.Spawn(content->FindEnemy(GetParam().enemy), content->FindPatterns("Sentinel"), {0.f, 0.5f});
    ASSERT_TRUE(enemy && enemy->Body());
    enemy->StartRotationPatterns();
    scene.engine.run(20, 1.f / 60.f);
    // Craters through the eyes and the mouth while it turns; the enemy keeps more than half its body.
    for (const glm::vec2 at : {glm::vec2(0.3f, 0.2f), glm::vec2(-0.4f, 0.9f), glm::vec2(0.5f, 0.9f)}) {
        enemy->Hit(BlobFamily::Fire, 1, at);
        scene.engine.run(9, 1.f / 60.f);
    }
    scene.engine.run(30, 1.f / 60.f);
    ASSERT_GT(enemy->LastProgress(), 0.3f);

    // Only the body and its face draw: the crater decals would hide what is under them.
    for (engine::MeshRenderer* renderer : enemy->object().getComponentsInChildren<engine::MeshRenderer>())
        if (renderer != enemy->Body()->Renderer()) renderer->setEnabled(false);
    engine::Material& body = enemy->Body()->Renderer()->material();
    const auto withFace = Frame();
    const engine::Material::TextureSlot face = body.getTexture(engine::Material::SECOND_TEXTURE);
    ASSERT_FALSE(face.empty());
    body.setTexture(engine::Material::SECOND_TEXTURE, std::string());
    const auto bodyOnly = Frame();

    const int w = GetParam().width, h = GetParam().height;
    // A face pixel counts as on the body when the body covers it or a neighbour: the two passes are
    // the same triangles, but a pixel whose centre sits on an edge may be given to either.
    auto onBody = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                if (Differs(bodyOnly[static_cast<std::size_t>(ny * w + nx)], kBackdrop)) return true;
            }
        return false;
    };
    int facePixels = 0, facePixelsOffBody = 0;
    for (std::size_t i = 0; i < withFace.size(); ++i) {
        if (!Differs(withFace[i], bodyOnly[i])) continue;
        ++facePixels;
        if (!onBody(static_cast<int>(i) % w, static_cast<int>(i) / w)) ++facePixelsOffBody;
    }
    EXPECT_GT(facePixels, w * h / 400);
    EXPECT_EQ(facePixelsOffBody, 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyFaceClipTest,
                         ::testing::Values(FaceClipCase{"Crab", 540, 960}, FaceClipCase{"Crab", 1080, 2340},
                                           FaceClipCase{"Fortress", 540, 960},
                                           FaceClipCase{"Starfish", 1080, 2340}),
                         [](const ::testing::TestParamInfo<FaceClipCase>& param) {
                             return std::string(param.param.enemy) + "_" + std::to_string(param.param.width) +
                                    "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace Game

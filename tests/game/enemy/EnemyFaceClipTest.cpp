// The enemy's face is drawn by the body's material over the body's own triangles, so a crater that
// crosses the face takes the face with it: no bit of mouth, eye or tear may stay over the empty crater.
// Checked on the pixels of carved, turning enemies at a phone's and a tall phone's resolution.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "EnemyPictureScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/EnemyMeshGenerator.h"

namespace Game {
namespace {

struct FaceClipCase {
    const char* enemy;
    int width, height;
};

class EnemyFaceClipTest : public ::testing::TestWithParam<FaceClipCase> {
  protected:
    Testing::EnemyPictureScene pictures{GetParam().width, GetParam().height};
    Testing::EnemyScene& scene = pictures.scene;
};

TEST_P(EnemyFaceClipTest, CratersAcrossTheFaceTakeTheFaceWithThem) {
    ASSERT_TRUE(pictures.services.ok());
    const GameDatabase* content = Testing::ShippedContent();
    ASSERT_TRUE(content);
    EnemyController* enemy =
        scene.Spawn(content->FindEnemy(GetParam().enemy), content->FindPatterns("Sentinel"), {0.f, 0.5f});
    ASSERT_TRUE(enemy && enemy->Body());
    enemy->StartRotationPatterns();
    scene.engine.run(20, 1.f / 60.f);
    // Craters through the eyes and the mouth while it turns; a good part of the body is left.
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
    const auto withFace = pictures.Frame();
    const engine::Material::TextureSlot face = body.getTexture(engine::Material::SECOND_TEXTURE);
    ASSERT_FALSE(face.empty());
    body.setTexture(engine::Material::SECOND_TEXTURE, std::string());
    const auto bodyOnly = pictures.Frame();

    int facePixels = 0, facePixelsOffBody = 0;
    for (std::size_t i = 0; i < withFace.size(); ++i) {
        if (!Testing::EnemyPictureScene::Differs(withFace[i], bodyOnly[i])) continue;
        ++facePixels;
        // An edge pixel may go to either pass, so a neighbour on the body will do.
        if (!pictures.DrawnNear(bodyOnly, i)) ++facePixelsOffBody;
    }
    EXPECT_GT(facePixels, pictures.width * pictures.height / 400);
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

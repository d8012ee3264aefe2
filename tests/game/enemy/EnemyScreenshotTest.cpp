// Draws a carved, turning enemy with its face and fading craters off screen, saves the frame as
// enemy_carved.png beside the executables, and checks what only pixels can tell: craters draw on the body
// and nowhere else, and the face shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "EnemyPictureScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/DecalProjector.h"
#include "game/enemy/Digger.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/pools/DiggersPooler.h"

namespace Game {
namespace {

using Testing::EnemyPictureScene;

class EnemyScreenshotTest : public ::testing::Test {
  protected:
    EnemyPictureScene pictures{540, 960};
    Testing::EnemyScene& scene = pictures.scene;
    engine::RenderServices& services = pictures.services;
};

TEST_F(EnemyScreenshotTest, CarvedTurningEnemyWithFaceAndFadingCraters) {
    ASSERT_TRUE(services.ok());
    const GameDatabase* content = Testing::ShippedContent();
    ASSERT_TRUE(content);
    EnemyController* enemy =
        scene.Spawn(content->FindEnemy("Crab"), content->FindPatterns("Sentinel"), {0.f, 0.5f});
    ASSERT_TRUE(enemy->Body());
    enemy->StartRotationPatterns();
    scene.engine.run(40, 1.f / 60.f);

    // Eight merges around the rim, as stuck blobs would have them, while it turns.
    const BlobFamily families[] = {BlobFamily::Fire,     BlobFamily::Ice,     BlobFamily::Plant,
                                   BlobFamily::Electric, BlobFamily::Rock,    BlobFamily::Water,
                                   BlobFamily::Bomb,     BlobFamily::Spectral};
    for (int i = 0; i < 8; ++i) {
        const float a = 0.6f + 0.8f * static_cast<float>(i);
        const glm::vec2 at = glm::vec2(0.f, 0.5f) + 2.4f * glm::vec2(std::cos(a), std::sin(a));
        enemy->Hit(families[i], 1 + i % 3, at);
        scene.engine.run(12, 1.f / 60.f);
    }
    scene.engine.run(60, 1.f / 60.f);
    EXPECT_LT(enemy->LastProgress(), 1.f);

    const auto withEverything = pictures.Frame();
    services.render();
    const std::filesystem::path out = std::filesystem::path(BLOBSIEGE_EXE).parent_path() / "enemy_carved.png";
    EXPECT_TRUE(services.screenshot(out.string()));

    std::vector<engine::MeshRenderer*> decals;
    for (Digger* crater : enemy->Diggers()->object().getComponentsInChildren<Digger>())
        decals.push_back(crater->Projector()->Renderer());
    ASSERT_EQ(decals.size(), 6u);
    for (auto* decal : decals) decal->setEnabled(false);
    const auto bodyOnly = pictures.Frame();
    engine::Material& body = enemy->Body()->Renderer()->material();
    const engine::Material::TextureSlot face = body.getTexture(engine::Material::SECOND_TEXTURE);
    body.setTexture(engine::Material::SECOND_TEXTURE, std::string());
    const auto faceless = pictures.Frame();
    body.setTexture(engine::Material::SECOND_TEXTURE, face.resource);

    // Decal and body triangles are cut differently: a crater pixel counts as on the body when the body
    // covers it or a neighbour.
    int craterPixels = 0, craterPixelsOffBody = 0, facePixels = 0;
    for (std::size_t i = 0; i < withEverything.size(); ++i) {
        if (EnemyPictureScene::Differs(withEverything[i], bodyOnly[i])) {
            ++craterPixels;
            if (!pictures.DrawnNear(bodyOnly, i)) ++craterPixelsOffBody;
        }
        if (EnemyPictureScene::Differs(bodyOnly[i], faceless[i])) ++facePixels;
    }
    EXPECT_GT(craterPixels, 500);
    EXPECT_EQ(craterPixelsOffBody, 0);
    EXPECT_GT(facePixels, 500);
}

}  // namespace
}  // namespace Game

// Draws a carved, turning enemy with its face and fading craters off screen, saves the frame as
// enemy_carved.png beside the executables, and checks what only pixels can tell: craters draw on the body
// and nowhere else, and the face shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "EnemyTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderServices.h"
#include "engine/render/RenderSystem.h"
#include "game/enemy/DecalProjector.h"
#include "game/enemy/Digger.h"
#include "game/enemy/EnemyMeshGenerator.h"
#include "game/pools/DiggersPooler.h"

namespace Game {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color kBackdrop = engine::Color::fromHex(0x1b1f3aff);

class EnemyScreenshotTest : public ::testing::Test {
  protected:
    EnemyScreenshotTest()
        : resources(engine::Resources::sourceAssetsDir()), services(scene.engine, Options()) {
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
        o.device.width = kWidth;
        o.device.height = kHeight;
        o.resources = &resources;
        return o;
    }

    // Every pixel of the last frame drawn.
    std::vector<engine::Color> Frame() {
        services.system().draw();
        std::vector<engine::Color> pixels;
        pixels.reserve(static_cast<std::size_t>(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(services.device().readPixel(x, y));
        return pixels;
    }

    static bool Differs(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.03f;
    }

    engine::Resources resources;
    Testing::EnemyScene scene;
    engine::RenderServices services;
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

    const auto withEverything = Frame();
    services.render();
    const std::filesystem::path out = std::filesystem::path(BLOBSIEGE_EXE).parent_path() / "enemy_carved.png";
    EXPECT_TRUE(services.screenshot(out.string()));

    std::vector<engine::MeshRenderer*> decals;
    for (Digger* crater : enemy->Diggers()->object().getComponentsInChildren<Digger>())
        decals.push_back(crater->Projector()->Renderer());
    ASSERT_EQ(decals.size(), 6u);
    for (auto* decal : decals) decal->setEnabled(false);
    const auto bodyOnly = Frame();
    engine::Material& body = enemy->Body()->Renderer()->material();
    const engine::Material::TextureSlot face = body.getTexture(engine::Material::SECOND_TEXTURE);
    body.setTexture(engine::Material::SECOND_TEXTURE, std::string());
    const auto faceless = Frame();
    body.setTexture(engine::Material::SECOND_TEXTURE, face.resource);

    // Decal and body triangles are cut differently, so along the outline a pixel centre may fall inside
    // one and not the other: a crater pixel counts as on the body when the body covers it or a neighbour.
    auto onBody = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, kWidth - 1), ny = std::clamp(y + dy, 0, kHeight - 1);
                if (Differs(bodyOnly[static_cast<std::size_t>(ny * kWidth + nx)], kBackdrop)) return true;
            }
        return false;
    };
    int craterPixels = 0, craterPixelsOffBody = 0, facePixels = 0;
    for (std::size_t i = 0; i < withEverything.size(); ++i) {
        if (Differs(withEverything[i], bodyOnly[i])) {
            ++craterPixels;
            if (!onBody(static_cast<int>(i) % kWidth, static_cast<int>(i) / kWidth)) ++craterPixelsOffBody;
        }
        if (Differs(bodyOnly[i], faceless[i])) ++facePixels;
    }
    EXPECT_GT(craterPixels, 500);
    EXPECT_EQ(craterPixelsOffBody, 0);
    EXPECT_GT(facePixels, 500);
}

}  // namespace
}  // namespace Game

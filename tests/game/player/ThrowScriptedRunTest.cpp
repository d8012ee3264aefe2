/*
 * Drives a whole round of throws from a text script of touches, then checks both the state of the
 * playfield and the picture drawn from it. Each frame the script writes its touches into a
 * TouchInput service, a handler component passes them on, and the engine steps by a sixtieth of a
 * second. Only after the last frame is one picture rendered without a window, and the pixel checks
 * at the end read that picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestLifetime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchInput.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderServices.h"
#include "game/data/BlobData.h"
#include "game/enemy/Digger.h"
#include "game/pools/DiggersPooler.h"
#include "input/TouchInputHandler.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using Testing::ThrowScene;

// The 9 to 16 shape matters: with the camera's half height of 8, the half width is 8 * 360 / 640 =
// 4.5, which the script's fractions rely on.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Fractions of the window from its top-left corner. The camera shows x from -4.5 to 4.5, so a fraction f
// aims at x = 9 (f - 0.5); the enemy's bottom is at the screen's middle.
constexpr const char* kScript = R"(# Three throws at a still enemy, then a fourth aimed and held.
# First: straight up under the enemy's centre; it sticks at the bottom of the body.
30 down 0.5 0.85
36 move 0.5 0.85
42 up 0.5 0.85
# Second: 0.4 to the right; it lands against the first one and the pair merges into a level-2 blob.
100 down 0.5444 0.85
106 move 0.5444 0.85
112 up 0.5444 0.85
# Third: further right; it lands on the body beside the new blob, a different level, and stays.
180 down 0.6 0.85
186 up 0.6 0.85
# The fourth is aimed to the left and held: its path is in the picture.
250 down 0.45 0.85
258 move 0.4 0.85
270 move 0.41 0.85
)";

// Leaves out the blob waiting at the thrower, which is active and of level 1 too; counting it
// would make two level-1 blobs at the end instead of one.
std::vector<Blob*> ActiveOfLevel(const ThrowScene& scene, int level) {
    std::vector<Blob*> found;
    for (Blob* blob : scene.thrower->Pooler()->GetActiveBlobs())
        if (blob->BlobData()->Level() == level && blob != scene.thrower->CurrentBlob()) found.push_back(blob);
    return found;
}

TEST(ThrowScriptedRun, ThreeThrowsMergeCarveAndGrowANextLevelBlobAndTheAimedPathIsDrawn) {
    Testing::ThrowSceneOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    ThrowScene scene(options);
    // Declared before the renderer, which gets only a pointer to it, so that it is destroyed after
    // it.
    const engine::Resources resources(engine::Resources::sourceAssetsDir());
    engine::RenderServices::Options renderOptions;
    renderOptions.device.headless = true;
    renderOptions.device.width = kWidth;
    renderOptions.device.height = kHeight;
    renderOptions.resources = &resources;
    engine::RenderServices render(scene.engine, renderOptions);
    ASSERT_TRUE(render.ok());

    engine::TouchInput touch;
    touch.setScreen(kWidth, kHeight, kWidth, kHeight);
    scene.engine.services().provide<engine::TouchInput>(&touch);
    auto* input =
        scene.engine.createObject("TouchInput")->addComponent<BrannicTools::TouchInput::TouchInputHandler>();
    input->SetActive(true);

    std::string error;
    auto script = engine::ScriptedInput::parse(kScript, error);
    ASSERT_TRUE(script) << error;

    const float startSize = scene.enemy->StartEnemySize();
    int merges = 0;
    // Pools are indexed from zero, so level 1 is at 0, and a missing pool is skipped. The blobs
    // are subscribed to before the first throw, and a merging pair is expected to raise OnExploded
    // once, not once per blob.
    for (int level = 1; level <= 3; ++level)
        if (BlobPool* pool = scene.thrower->Pooler()->Pools().At(BlobFamily::Fire, level - 1))
            for (const auto& blob : pool->PooledObjects)
                blob->OnExploded.add(test::TestLifetime(), [&](glm::vec3) { ++merges; });

    // Touches are applied before the engine steps, so they count in their own frame. The ten extra
    // frames after the last entry leave time for the final move to reach the blob and its path.
    for (std::int64_t frame = 1; frame <= script->lastFrame() + 10; ++frame) {
        script->apply(frame, touch);
        touch.beginFrame();
        scene.engine.frame(1.f / 60.f);
    }
    render.render();
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / "blobsiege_predicted_path.png";
    ASSERT_TRUE(render.screenshot(shot.string()));
    // The service is a local that dies before the scene, so the engine must let go of its pointer
    // first.
    scene.engine.services().provide<engine::TouchInput>(nullptr);

    EXPECT_EQ(scene.rules.throws, 3);
    EXPECT_EQ(merges, 1);
    // One crater, carved out of the body.
    EXPECT_EQ(scene.enemy->Diggers()->object().getComponentsInChildren<Digger>(false).size(), 1u);
    EXPECT_LT(scene.enemy->CurrentEnemySize(), startSize * 0.997f);
    // The merge's level-2 blob and the third throw stay on the enemy, side by side.
    const std::vector<Blob*> second = ActiveOfLevel(scene, 2);
    const std::vector<Blob*> first = ActiveOfLevel(scene, 1);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(second[0]->object().parent(), scene.Holder());
    EXPECT_EQ(first[0]->object().parent(), scene.Holder());

    // The fourth blob is aimed at x = -0.81 and its path leads up to the enemy.
    Blob* aimed = scene.thrower->CurrentBlob();
    ASSERT_NE(aimed, nullptr);
    // The tolerance tells the last two moves apart: stopping at 0.4 would leave the blob at -0.9,
    // which is 0.09 off.
    EXPECT_NEAR(aimed->transform().position().x, 9.f * (0.41f - 0.5f), 0.05f);
    const engine::LineRenderer& line = *scene.prediction->Line();
    ASSERT_GT(line.positionCount(), 4);
    // Staying under the limit means the path ended before its iterations ran out.
    EXPECT_LT(line.positionCount(), scene.prediction->MaxIterations());
    // Its dots are drawn (fading along the path): the screen is lighter where they are than the sky beside.
    int lit = 0, dots = 0;
    for (const engine::LineRenderer::Dot& dot : line.dots()) {
        if (dot.position.y > -1.f || dot.position.y < -5.f) continue;  // clear of the blobs and the enemy
        ++dots;
        const glm::vec3 at = scene.camera->worldToScreenPoint(dot.position);
        // Screen points count from the bottom but pixel rows from the top, so a height of 100
        // becomes row 640 - 1 - 100 = 539.
        const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
        const engine::Color c = render.device().readPixel(x, y);
        // At 40 pixels a unit, 12 pixels is 0.3 units to the side, in the same row so that the
        // background is compared at equal height.
        const engine::Color sky = render.device().readPixel(x + 12, y);
        lit += c.r > sky.r + 0.2f && c.g > sky.g + 0.2f && c.b > sky.b + 0.2f;
    }
    EXPECT_GT(dots, 5);
    // One dot may miss the brightness margin, since they fade along the path.
    EXPECT_GE(lit, dots - 1);
    const auto summary = engine::ImageFile::inspect(shot.string());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->width, kWidth);
    EXPECT_GT(summary->distinctColours, 50);
}

}  // namespace
}  // namespace Game

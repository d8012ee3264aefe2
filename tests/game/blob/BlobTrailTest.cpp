#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "game/blob/BlobTrail.h"
#include "input/FingerTouch.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using Testing::ThrowScene;

// A throw covers the playfield in a few frames: the streak behind the blob is what shows it flying.
TEST(BlobTrailTest, AThrownBlobStreaksInItsFamilysColourAndLeavesNoneOnceItSettles) {
    ThrowScene scene;
    Blob* blob = scene.thrower->CurrentBlob();
    ASSERT_NE(blob, nullptr);
    const engine::LineRenderer* line =
        blob->transform().find(BlobTemplate::TRAIL)->object().getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 0) << "a waiting blob leaves no streak";

    BrannicTools::TouchInput::FingerTouch finger;
    finger.current = scene.ScreenOf({0.5f, -6.f});
    scene.thrower->OnTouchDown(finger);
    scene.thrower->OnTouchUp(finger);
    scene.Run(0.1f);
    ASSERT_GE(line->positionCount(), 2);
    // From the blob down the way it came, fading out.
    EXPECT_NEAR(line->positions().front().y, blob->transform().position().y, 0.05f);
    EXPECT_LT(line->positions().back().y, line->positions().front().y - 0.5f);
    const engine::Color family = BlobTemplate::FamilyColor(BlobFamily::Fire);
    EXPECT_FLOAT_EQ(line->startColor().r, family.r);
    EXPECT_FLOAT_EQ(line->startColor().g, family.g);
    EXPECT_GT(line->startColor().a, line->endColor().a);

    // Stuck on the enemy, at rest: the streak has shrunk away.
    scene.Run(2.f);
    ASSERT_TRUE(blob->IsAttracted());
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace Game

/*
 * Drives a level-2 Fire blob's events, clips and face by hand and looks at what becomes visible.
 * Effects are found as active objects in the family's pools, clips through the Animation below the
 * blob, and expressions as active children of the face. The scene is then run for set times to see
 * that effects end, delays elapse and a blink gives way to the face before it.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "game/blob/BlobClips.h"
#include "game/blob/BlobFace.h"
#include "game/blob/BlobFeedbacks.h"
#include "game/data/BlobData.h"
#include "game/pools/FxPooler.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using Testing::ThrowScene;

class BlobFeedbacksTest : public ::testing::Test {
  protected:
    BlobFeedbacksTest() { blob = scene.PlaceBlob(BlobFamily::Fire, 2, {-3.f, -3.f}, false); }

    engine::Animation* Clips() { return blob->object().getComponentInChildren<engine::Animation>(); }
    BlobFace* Expressions() { return blob->object().getComponentInChildren<BlobFace>(); }
    FxPooler* Effects() { return blob->EffectsPooler(); }
    // An active object counts as an effect in use, so a null result means that the whole pool is
    // at rest. Empty entries are skipped.
    static engine::ParticleSystem* Playing(FxPool* pool) {
        for (const auto& fx : pool->PooledObjects)
            if (fx && fx->object().activeSelf()) return fx.get();
        return nullptr;
    }

    ThrowScene scene;
    Blob* blob = nullptr;
};

TEST_F(BlobFeedbacksTest, ImpactsAndExplosionsSetOffTheirFamilysEffectsWhereTheyHappen) {
    ASSERT_NE(Effects(), nullptr);
    // Level 0 is the key of the family's impact pool; explosions use the blob's own level, here 2.
    FxPool* impacts = Effects()->Pools().At(BlobFamily::Fire, 0);
    FxPool* level2 = Effects()->Pools().At(BlobFamily::Fire, 2);
    ASSERT_NE(impacts, nullptr);
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(Playing(impacts), nullptr);

    // The event is invoked directly, so the position is free to differ from the blob's and proves
    // that the effect follows the event's argument.
    blob->OnHit.invoke({1.f, 2.f, 0.f});
    engine::ParticleSystem* impact = Playing(impacts);
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform().position(), glm::vec3(1.f, 2.f, 0.f));
    EXPECT_TRUE(impact->isPlaying());
    EXPECT_EQ(Playing(level2), nullptr);

    blob->OnExploded.invoke({-1.f, 0.5f, 0.f});
    engine::ParticleSystem* explosion = Playing(level2);
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->transform().position(), glm::vec3(-1.f, 0.5f, 0.f));

    // Played out, they go back to their pools.
    scene.Run(2.f);
    EXPECT_EQ(Playing(impacts), nullptr);
    EXPECT_EQ(Playing(level2), nullptr);
}

TEST_F(BlobFeedbacksTest, TheIdleBounceStartsSoonAfterUseAndTheSwellPlaysAsBump) {
    engine::Animation* clips = Clips();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(blob->object().getComponent<BlobFeedbacks>()->IdleClipName(), BlobClips::IDLE);
    // Stopped first, so that an idle clip already playing cannot satisfy the check below.
    clips->stop();
    blob->SetPooled(true);
    // Runs just past the longest start delay, so the clip must have begun whatever delay was used.
    scene.Run(BlobFeedbacks::kIdleStartDelayMax + 0.05f);
    EXPECT_TRUE(clips->isPlaying(BlobClips::IDLE));

    // The data names the swell; it is played under the name "Bump", and the blob goes after the delay.
    ASSERT_EQ(blob->BlobData()->ExplodeAnimationClip(), BlobClips::BUMP);
    // With a delay of 0.3 s the blob is still there at 0.2 s and gone at 0.35 s.
    blob->Explode(0.3f);
    EXPECT_TRUE(clips->isPlaying(BlobFeedbacks::BUMP_CLIP));
    scene.Run(0.2f);
    EXPECT_TRUE(blob->object().activeSelf());
    scene.Run(0.15f);
    EXPECT_FALSE(blob->object().activeSelf());
    EXPECT_TRUE(blob->Pooled());
}

TEST_F(BlobFeedbacksTest, FacesShowOneExpressionAndBlinkingKeepsTheCurrentOne) {
    BlobFace* face = Expressions();
    ASSERT_NE(face, nullptr);
    // Joins the names of all active children, so two expressions shown together give a longer
    // string and fail the comparison, and none gives an empty one.
    auto shown = [&] {
        std::string names;
        for (engine::Object* child : face->object().children())
            if (child->activeSelf()) names += child->name();
        return names;
    };
    EXPECT_EQ(shown(), BlobFace::IDLE);
    struct Case {
        Face set;
        std::string shows;
        Face current;
    };
    // The order matters, because each case starts from the face the last one left. Blinking after
    // Happy shows the blink but keeps Happy as current; Angry shows no child and leaves Sad
    // current. Idle comes last so that the blink below has a known face to return to.
    const Case cases[] = {{Face::Happy, BlobFace::HAPPY, Face::Happy},
                          {Face::Blinking, BlobFace::BLINK, Face::Happy},
                          {Face::Hurt, BlobFace::STRESS, Face::Hurt},
                          {Face::Sad, BlobFace::SAD, Face::Sad},
                          {Face::Angry, "", Face::Sad},
                          {Face::Idle, BlobFace::IDLE, Face::Idle}};
    for (const Case& c : cases) {
        face->SetFace(c.set);
        EXPECT_EQ(shown(), c.shows) << static_cast<int>(c.set);
        EXPECT_EQ(face->CurrentFace(), c.current) << static_cast<int>(c.set);
    }
    // Every three or four seconds the blob blinks for a moment, then shows its face again.
    bool blinked = false;
    // Steps one frame at a time, for up to 300 frames or 5 s, and stops at the first frame that
    // shows the blink, since a longer step could miss it.
    for (int frame = 0; frame < 5 * 60 && !blinked; ++frame) {
        scene.engine.run(1, 1.f / 60.f);
        blinked = shown() == BlobFace::BLINK;
    }
    EXPECT_TRUE(blinked);
    scene.Run(BlobFace::kBlinkDuration + 0.05f);
    EXPECT_EQ(shown(), BlobFace::IDLE);
}

}  // namespace
}  // namespace Game

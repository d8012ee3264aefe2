#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestLifetime.h"
#include "audio/AudioData.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioManager.h"
#include "audio/AudioObject.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioDeviceBinding.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/data/BlobData.h"
#include "game/player/PlayerFeedbacks.h"
#include "game/player/ThrowTutorial.h"
#include "input/FingerTouch.h"
#include "tests/game/player/ThrowTestScene.h"

namespace Game {
namespace {

using BrannicTools::TouchInput::FingerTouch;
using Testing::ThrowScene;
using Testing::ThrowSceneOptions;

class TestTutorial : public ThrowTutorial {
  public:
    explicit TestTutorial(engine::Engine& engine) : _engine(engine) {
        engine.services().provide<ThrowTutorial>(this);
    }
    ~TestTutorial() override { _engine.services().provide<ThrowTutorial>(nullptr); }
    TestTutorial(const TestTutorial&) = delete;
    TestTutorial& operator=(const TestTutorial&) = delete;

    void HintRelease() override { ++release; }
    void HintAim() override { ++aim; }
    void HideAim() override { ++hide; }
    void TutoMerge() override { ++merge; }
    int release = 0, aim = 0, hide = 0, merge = 0;

  private:
    engine::Engine& _engine;
};

ThrowSceneOptions Uninitialised() {
    ThrowSceneOptions options;
    options.initThrower = false;
    return options;
}

class PlayerControllerTest : public ::testing::Test {
  protected:
    explicit PlayerControllerTest(ThrowSceneOptions options = Uninitialised()) : scene(options) {}

    FingerTouch FingerAt(float worldX) const {
        FingerTouch finger;
        finger.current = scene.ScreenOf({worldX, -6.f});
        return finger;
    }
    PlayerController& thrower() { return *scene.thrower; }
    float CurrentX() { return thrower().CurrentBlob()->transform().position().x; }

    ThrowScene scene;
};

TEST_F(PlayerControllerTest, InitSpawnsACurrentAndAHiddenNextBlobWithTheSquadsUpgrades) {
    scene.playerSave->InventoryFamilies = {{BrannicTools::Core::Save::BlobFamily::Fire, 0, 12, false}};
    const std::vector squad{BlobFamily::Water, BlobFamily::Fire, BlobFamily::Plant};
    thrower().Init(squad, false, glm::vec3(0.f), true);

    Blob* current = thrower().CurrentBlob();
    Blob* next = thrower().NextBlob();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(current->object().activeSelf());
    EXPECT_FALSE(next->object().activeSelf());
    EXPECT_TRUE(current->Pooled());
    EXPECT_TRUE(next->Pooled());
    EXPECT_EQ(current->BlobData()->Level(), 1);
    EXPECT_EQ(current->object().layer(), 0);
    EXPECT_EQ(glm::vec2(current->transform().position()), glm::vec2(0.f, -6.f));

    const BombSettings bomb;
    EXPECT_EQ(thrower().PhysicsData().DampingFactor, bomb.DampingFactor());
    EXPECT_EQ(thrower().PhysicsData().CollisionBounce, bomb.CollisionBounce());
    EXPECT_EQ(thrower().PhysicsData().BlobCollisionBounce, bomb.BombCollisionBounce());
    EXPECT_EQ(thrower().PhysicsData().ExplosionCenterDirectionFactor, bomb.ExpCenterDirectionFactor());

    // The saved upgrade level 12 makes Fire 12 % stronger; a family without a record gets nothing. Blobs a
    // merge will make (never thrown) hold the same from the start, with the throw's physics data.
    for (BlobFamily family : squad) {
        Blob* blob = thrower().GetPooledBlob(family, 2);
        ASSERT_NE(blob, nullptr);
        EXPECT_FLOAT_EQ(blob->StatRate(), family == BlobFamily::Fire ? 0.12f : 0.f);
        EXPECT_EQ(blob->PhysicsData().CollisionBounce, bomb.CollisionBounce());
        blob->SetStatRate(-1.f);
        thrower().UpdateStats(*blob);
        EXPECT_FLOAT_EQ(blob->StatRate(), family == BlobFamily::Fire ? 0.12f : 0.f);
    }
    EXPECT_EQ(thrower().GetPooledBlob(BlobFamily::Rock, 1), nullptr);

    // Half a second later the path of the waiting blob is drawn.
    scene.Run(0.4f);
    EXPECT_EQ(scene.prediction->PredictionCount(), 0);
    scene.Run(0.2f);
    EXPECT_EQ(scene.prediction->PredictionCount(), 1);
    EXPECT_GT(scene.prediction->Line()->positionCount(), 0);
}

TEST_F(PlayerControllerTest, TouchesBeforePlayOrOverTheInterfaceNeitherMoveNorThrow) {
    thrower().Init(std::vector{BlobFamily::Fire}, false, glm::vec3(0.f), true);
    Blob* blob = thrower().CurrentBlob();
    FingerTouch overUi = FingerAt(2.f);
    overUi.isOverUI = true;
    for (const bool started : {false, true}) {
        scene.rules.started = started;
        const FingerTouch finger = started ? overUi : FingerAt(2.f);
        thrower().OnTouchDown(finger);
        thrower().OnTouchHeld(finger);
        thrower().OnTouchUp(finger);
        EXPECT_EQ(thrower().CurrentBlob(), blob);
        EXPECT_FLOAT_EQ(CurrentX(), 0.f);
    }
    EXPECT_EQ(scene.rules.throws, 0);

    // Aiming slides the blob to the finger's x, its height kept; lifting the finger throws it.
    thrower().OnTouchHeld(FingerAt(1.5f));
    EXPECT_NEAR(CurrentX(), 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(blob->transform().position().y, -6.f);
    thrower().OnTouchUp(FingerAt(1.5f));
    EXPECT_EQ(scene.rules.throws, 1);
    EXPECT_EQ(thrower().CurrentBlob(), nullptr);
    EXPECT_EQ(blob->object().layer(), BlobLayers::Blobs(scene.engine));
    scene.Run(0.05f);
    EXPECT_GT(blob->Body()->velocity().y, 20.f);
}

TEST_F(PlayerControllerTest, TheNextBlobComesHalfASecondAfterAThrowWhileBlobsAreLeft) {
    thrower().Init(std::vector{BlobFamily::Fire}, false, glm::vec3(0.f), true);
    scene.rules.blobsLeft = 2;
    for (int throwIndex = 0; throwIndex < 2; ++throwIndex) {
        Blob* next = thrower().NextBlob();
        thrower().OnTouchUp(FingerAt(0.5f));
        // No blob waits: no path is shown until the next one does, and none after the last throw.
        EXPECT_EQ(scene.prediction->Line()->positionCount(), 0);
        scene.Run(0.45f);
        EXPECT_EQ(thrower().CurrentBlob(), nullptr);
        EXPECT_EQ(scene.prediction->Line()->positionCount(), 0);
        scene.Run(0.1f);
        if (throwIndex == 0) {
            // One blob left: it is spawned on the throwing line, upright, and its path drawn.
            ASSERT_EQ(thrower().CurrentBlob(), next);
            EXPECT_TRUE(next->object().activeSelf());
            EXPECT_EQ(glm::vec2(next->transform().position()), glm::vec2(0.f, -6.f));
            EXPECT_EQ(next->object().layer(), 0);
            EXPECT_NE(thrower().NextBlob(), nullptr);
            EXPECT_NE(thrower().NextBlob(), next);
            EXPECT_GT(scene.prediction->Line()->positionCount(), 0);
        } else {
            // The last one was thrown: nothing more comes.
            EXPECT_EQ(scene.rules.blobsLeft, 0);
            EXPECT_EQ(thrower().CurrentBlob(), nullptr);
        }
    }
    scene.Run(1.f);
    EXPECT_EQ(thrower().CurrentBlob(), nullptr);
    EXPECT_EQ(scene.prediction->Line()->positionCount(), 0);
}

// Every level set-up (the level load, the squad read when play starts, a capsule's reward stand) initialises
// the same thrower again; its throw sound must still play once per throw.
TEST_F(PlayerControllerTest, OneThrowPlaysOneThrowSoundAfterSeveralSetUps) {
    using BrannicTools::AudioManager::AudioManager;
    engine::AudioDevice::Options silent;
    silent.enabled = false;
    engine::AudioDevice device(silent);
    engine::AudioDeviceBinding binding(scene.engine, device);
    auto library = std::make_shared<BrannicTools::AudioManager::AudioLibrary>();
    library->ChannelItems = {{"SFX", 1.f, BrannicTools::AudioManager::AudioEnums::AudioChannelTags::Sfx}};
    AudioManager::SetLibrary(library);
    AudioManager::MuteAll(false);
    AudioManager::Initialize();
    auto throwSound = std::make_shared<BrannicTools::AudioManager::AudioData>("Throw");
    throwSound->AudioClips.push_back(
        std::make_shared<const engine::AudioClip>("throw", 1000, std::vector<float>(1000, 0.2f)));
    throwSound->Channel.SetId("SFX");
    throwSound->Init();
    thrower().getComponent<PlayerFeedbacks>()->SetThrowAudio(throwSound);
    const auto playing = [&] {
        int count = 0;
        for (const auto& player : AudioManager::Pool())
            count += player && player->Data() == throwSound && player->IsPlaying();
        return count;
    };

    for (int setUp = 0; setUp < 3; ++setUp)
        thrower().Init(std::vector{BlobFamily::Fire}, false, glm::vec3(0.f), true);
    thrower().OnTouchUp(FingerAt(0.5f));
    EXPECT_EQ(playing(), 1);
    scene.Run(0.6f);
    thrower().OnTouchUp(FingerAt(0.5f));
    EXPECT_EQ(playing(), 2);
    AudioManager::SetLibrary(nullptr);
}

TEST_F(PlayerControllerTest, TheTutorialAcceptsOnlyAThrowFromItsTargetWindow) {
    TestTutorial tutorial(scene.engine);
    const glm::vec3 target(1.f, 3.f, 0.f);
    thrower().Init(std::vector{BlobFamily::Water, BlobFamily::Plant, BlobFamily::Fire}, true, target, true);
    ASSERT_NE(thrower().CurrentBlob(), nullptr);
    EXPECT_EQ(thrower().CurrentBlob()->BlobData()->Family(), BlobFamily::Fire);
    EXPECT_EQ(thrower().PhysicsData().CollisionBounce, 0.f);
    EXPECT_EQ(thrower().PhysicsData().BlobCollisionBounce, 0.f);

    // Released 0.25 past the target: put back at x = 0 and told to aim again.
    thrower().OnTouchDown(FingerAt(target.x + 0.25f));
    thrower().OnTouchUp(FingerAt(target.x + 0.25f));
    EXPECT_FLOAT_EQ(CurrentX(), 0.f);
    EXPECT_EQ(tutorial.aim, 1);
    EXPECT_EQ(scene.rules.throws, 0);
    EXPECT_TRUE(thrower().IsFtue());

    // Once in the window the blob stays there while the finger moves on, and the hint says release.
    thrower().OnTouchDown(FingerAt(target.x + 0.05f));
    thrower().OnTouchHeld(FingerAt(target.x + 0.6f));
    EXPECT_NEAR(CurrentX(), target.x + 0.05f, 1e-3f);
    EXPECT_EQ(tutorial.release, 1);

    // Released there: thrown from exactly the target's x, without bounces; the next throws bounce.
    Blob* blob = thrower().CurrentBlob();
    thrower().OnTouchUp(FingerAt(target.x + 0.6f));
    EXPECT_EQ(scene.rules.throws, 1);
    EXPECT_FLOAT_EQ(blob->transform().position().x, target.x);
    EXPECT_EQ(blob->PhysicsData().CollisionBounce, 0.f);
    EXPECT_EQ(blob->PhysicsData().BlobCollisionBounce, 0.f);
    EXPECT_EQ(thrower().PhysicsData().CollisionBounce, BombSettings::kDefaultCollisionBounce);
    EXPECT_EQ(thrower().PhysicsData().BlobCollisionBounce, BombSettings::kDefaultBombCollisionBounce);
    EXPECT_FALSE(thrower().IsFtue());
    EXPECT_EQ(tutorial.hide, 1);
    scene.Run(1.9f);
    EXPECT_EQ(tutorial.merge, 0);
    scene.Run(0.2f);
    EXPECT_EQ(tutorial.merge, 1);
}

TEST_F(PlayerControllerTest, EndOfLevelExplosionsAreSpreadOverTheDuration) {
    thrower().Init(std::vector{BlobFamily::Fire}, false, glm::vec3(0.f), true);
    for (float x : {-2.f, 0.f, 2.f})
        scene.PlaceBlob(BlobFamily::Fire, 2, {x, -4.f}, false)->object().setLayer(0);
    std::vector<double> times;
    const std::vector<Blob*> blobs = thrower().Pooler()->GetActiveBlobs();
    ASSERT_EQ(blobs.size(), 4u);
    for (Blob* blob : blobs)
        blob->OnExploded.add(test::TestLifetime(),
                             [&](glm::vec3) { times.push_back(scene.engine.time().time()); });
    const double start = scene.engine.time().time();
    thrower().ExplodeAllBlobs(2.f);
    scene.Run(2.f);
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double nominal = 0.5 * static_cast<double>(i);
        EXPECT_GE(times[i] - start, nominal * 0.8) << i;
        EXPECT_LE(times[i] - start, nominal * 1.2 + 1.5 / 60.0) << i;
    }
    for (Blob* blob : blobs) {
        EXPECT_FALSE(blob->object().activeSelf());
        EXPECT_TRUE(blob->Pooled());
    }
}

class WaitToStopTest : public PlayerControllerTest {
  protected:
    static constexpr float kDelay = 1.f;

    void Wait() {
        thrower().WaitForAllBlobsToStop([this] { ranAt.push_back(scene.engine.time().time() - start); },
                                        kDelay);
    }

    double start = 0.0;
    std::vector<double> ranAt;
};

TEST_F(WaitToStopTest, WithNoBlobTheActionRunsAfterTheDelay) {
    thrower().Init(std::vector{BlobFamily::Fire}, false, glm::vec3(0.f), true);
    thrower().CurrentBlob()->object().setActive(false);
    start = scene.engine.time().time();
    Wait();
    scene.Run(kDelay * 0.9f);
    EXPECT_TRUE(ranAt.empty());
    scene.Run(kDelay * 0.2f);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_TRUE(thrower().IsBlobsStopped());
}

// A blob reports rest only after `delay` seconds of stillness, so no report can come before the timeout:
// the wait ends `delay` seconds after it starts, whatever the blobs do, and only once.
TEST_F(WaitToStopTest, TheWaitEndsOnceAfterTheDelayWhetherBlobsRestOrNot) {
    thrower().Init(std::vector{BlobFamily::Fire}, false, glm::vec3(0.f), true);
    scene.PlaceBlob(BlobFamily::Fire, 2, {-2.f, -4.f}, false)->object().setLayer(0);
    Blob* runner = scene.PlaceBlob(BlobFamily::Fire, 2, {-40.f, -4.f}, false);
    runner->object().setLayer(0);
    // Faster than a tenth of a unit per step, for ever: it never counts as still.
    runner->Body()->setVelocity({12.f, 0.f});
    start = scene.engine.time().time();
    Wait();
    scene.Run(kDelay * 0.9f);
    EXPECT_TRUE(ranAt.empty());
    EXPECT_EQ(thrower().StoppedBlobs(), 0);
    scene.Run(kDelay * 0.2f);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_NEAR(ranAt[0], kDelay, 1.5 / 60.0);
    // The two still blobs (the thrower's and the placed one) report a little later; the runner never does.
    scene.Run(kDelay);
    EXPECT_EQ(thrower().StoppedBlobs(), 2);
    Wait();
    scene.Run(kDelay * 3.f);
    EXPECT_EQ(ranAt.size(), 1u);
}

}  // namespace
}  // namespace Game

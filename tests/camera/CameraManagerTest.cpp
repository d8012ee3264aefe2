/*
 * Checks how switching between virtual cameras drives the one real camera, and how shakes are laid
 * over the result. The fixture builds a fresh engine and scene for each test; the test then calls
 * Transition on a managed camera, or a static shake function, and runs frames to let blends and
 * shakes advance. Shakes are kept statically, outside the engine, so the teardown stops them
 * before the next test starts.
 */
#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

using namespace BrannicTools::CameraManager;

namespace {

// A game scene with the real camera and three named virtual cameras.
struct CameraScene : ::testing::Test {
    engine::Engine engine;
    // These pointers are filled in by the scene callback in SetUp and are null until it has run.
    // The test never deletes the objects behind them.
    CameraManager* manager = nullptr;
    ManagedCamera* home = nullptr;
    ManagedCamera* play = nullptr;
    ManagedCamera* squad = nullptr;

    void SetUp() override {
        // Registering only stores the callback; the objects are made when the scene is loaded
        // below. The manager is added after the Camera and CameraBrain it shares the object with.
        engine.scenes().registerScene("Game", [this](engine::Scene&) {
            engine::Object* cam = engine::Object::create("Main Camera");
            cam->addComponent<engine::Camera>();
            cam->addComponent<engine::CameraBrain>();
            manager = cam->addComponent<CameraManager>();
            home = makeCamera("VCam_mainmenu", {0, 0, -10});
            play = makeCamera("VCam_gameplay", {0, 2, -12});
            squad = makeCamera("VCam_inventory", {3, 0, -10});
        });
        engine.scenes().loadScene("Game");
        engine.frame(0.02f);
    }
    void TearDown() override { CameraManager::ShakeStopAll(true); }

    // The object's name is the key GetManagedCamera looks up, and its position is where the real
    // camera ends up once a blend to it is over.
    ManagedCamera* makeCamera(const char* name, glm::vec3 position) {
        engine::Object* o = engine::Object::create(name);
        o->transform().setPosition(position);
        o->addComponent<engine::VirtualCamera>();
        return o->addComponent<ManagedVirtualCamera>();
    }
};

}  // namespace

TEST_F(CameraScene, FirstSwitchCallsBackAtOnceAndSwitchingToCurrentDoesNothing) {
    int calls = 0;
    ManagedCamera* cam = manager->GetManagedCamera("VCam_mainmenu");
    ASSERT_EQ(cam, home);
    // No frame is run before the check, so the callback has to come from inside Transition,
    // although one second was asked for.
    cam->Transition(1.f, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "no outgoing camera: nothing to blend";
    cam->Transition(1.f, [&] { ++calls; });
    engine.run(100);
    EXPECT_EQ(calls, 1) << "already current: the callback is never called";
}

TEST_F(CameraScene, SwitchDuringBlendKillsThePreviousCallbackAndZeroSecondsIsImmediate) {
    home->Transition(0.f);
    bool first = false, second = false;
    play->Transition(1.f, [&] { first = true; });
    engine.run(10);
    // The first blend is still under way here. Had it finished in those ten frames, its callback
    // would have set first and the check below would fail.
    squad->Transition(0.5f, [&] { second = true; });
    engine.run(60);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    bool instant = false;
    home->Transition(0.f, [&] { instant = true; });
    EXPECT_TRUE(instant);
}

TEST_F(CameraScene, BlendMovesTheRealCameraToTheNewView) {
    // A first switch has nothing to blend from, so home is made current at once to give the next
    // Transition an outgoing camera.
    home->Transition(0.f);
    engine.run(2);
    play->Transition(0.5f);
    engine.run(60);
    EXPECT_NEAR(manager->transform().position().y, 2.f, 1e-4);
    EXPECT_NEAR(manager->transform().position().z, -12.f, 1e-4);
}

TEST_F(CameraScene, CameraOfAnotherSceneIsNotFound) {
    engine.scenes().registerScene("Other", [this](engine::Scene&) { makeCamera("VCam_other", {}); });
    engine.scenes().loadScene("Other");
    // Capturing starts after the scene is loaded, so the message found below comes from the
    // lookup.
    engine::LogCapture log;
    EXPECT_EQ(manager->GetManagedCamera("VCam_other"), nullptr);
    EXPECT_TRUE(log.contains("Unable to find camera VCam_other!"));
}

TEST_F(CameraScene, TimedShakeFadesAndTheViewReturnsToNormal) {
    home->Transition(0.f);
    engine.run(2);
    // Taken once the view has settled on home; both distances below are measured from it.
    const glm::vec3 rest = manager->transform().position();
    CameraManager::ShakePlay(Shake::SmoothTypes::EaseOut, Shake::NoiseTypes::Sin, {0.5f, 0.5f, 0}, {}, 20.f,
                             0.5f);
    engine.frame(0.02f);
    // After the frame the camera carries the shake; game code in the next frame sees it restored.
    EXPECT_GT(glm::distance(manager->transform().position(), rest), 1e-3f);
    engine.run(40);
    EXPECT_TRUE(CameraManager::Shakes().empty());
    EXPECT_LT(glm::distance(manager->transform().position(), rest), 1e-4f);
}

TEST_F(CameraScene, StopImmediateEndsALoopingShakeOnTheNextFrame) {
    CameraManager::ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Perlin, {1, 1, 0}, {0, 0, 5},
                             3.f);
    engine.run(30);
    EXPECT_EQ(CameraManager::Shakes().size(), 1u);
    CameraManager::ShakeStopAll(true);
    // The stop takes effect when the next frame is processed, so the list is read after that frame
    // and not straight after the call.
    engine.frame(0.02f);
    EXPECT_TRUE(CameraManager::Shakes().empty());
}

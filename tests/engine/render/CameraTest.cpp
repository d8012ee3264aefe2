/*
 * Checks the camera's conversions between world, screen and viewport points, and the rules that
 * pick and order cameras. The fixture builds an engine with a 540 by 960 screen and one camera ten
 * units in front of the origin plane. The round-trip tests move that camera through several poses
 * and convert points there and back, while the other tests compare against positions worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

::testing::AssertionResult close(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    // The tolerance is absolute and applies to each component, so the same 1e-3 means world units,
    // pixels or viewport fractions depending on the caller. A NaN component compares false and
    // therefore fails.
    if (glm::all(glm::epsilonEqual(a, b, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

class CameraFixture : public ::testing::Test {
  protected:
    CameraFixture() {
        // The scene is registered and loaded before the first object is created, and the screen
        // size is set before any test converts a point, since the expected pixels depend on it.
        engine.scenes().registerScene("S", [](Scene&) {});
        engine.scenes().loadScene("S");
        engine.screen().width = 540;
        engine.screen().height = 960;
        Object* o = Object::create("Main Camera");
        o->transform().setPosition({0.f, 0.f, -10.f});
        camera = o->addComponent<Camera>();
    }

    Engine engine;
    Camera* camera = nullptr;
};

struct Pose {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    Rect viewport;
};

// CameraFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CameraRoundTrip : public CameraFixture, public ::testing::WithParamInterface<Pose> {};

}  // namespace

TEST_P(CameraRoundTrip, ScreenAndViewportPointsComeBackToTheSameWorldPoint) {
    const Pose& s = GetParam();
    camera->setOrthographic(s.orthographic);
    camera->setFieldOfView(50.f);
    camera->setRect(s.viewport);
    camera->transform().setPosition(s.position);
    camera->transform().setEulerAngles(s.euler);
    for (const glm::vec3 world : {glm::vec3(0.f), glm::vec3(1.5f, -2.f, 0.f), glm::vec3(-3.f, 4.f, 2.f),
                                  glm::vec3(0.2f, 0.1f, -4.f)}) {
        // The z of a screen or viewport point carries the depth, which is what lets the way back
        // find one world point instead of a whole line of them.
        const glm::vec3 screen = camera->worldToScreenPoint(world);
        EXPECT_TRUE(close(camera->screenToWorldPoint(screen), world)) << s.name;
        const glm::vec3 viewport = camera->worldToViewportPoint(world);
        EXPECT_TRUE(close(camera->viewportToWorldPoint(viewport), world)) << s.name;
        // The ray through the screen point passes through the world point.
        const Ray ray = camera->screenPointToRay(screen);
        // Projects the world point onto the ray, giving the closest point on it. This relies on
        // ray.direction having unit length; otherwise the distance along the ray would be scaled
        // wrongly.
        const glm::vec3 along = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
        EXPECT_TRUE(close(along, world)) << s.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projections, CameraRoundTrip,
    ::testing::Values(Pose{"ortho", true, {0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 1.f}},
                      Pose{"ortho turned, half viewport",
                           true,
                           {2.f, 1.f, -8.f},
                           {10.f, 20.f, 30.f},
                           {0.5f, 0.f, 0.5f, 1.f}},
                      Pose{"perspective", false, {0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 1.f}},
                      Pose{"perspective turned, inset",
                           false,
                           {-1.f, 3.f, -12.f},
                           {15.f, -10.f, 5.f},
                           {0.1f, 0.2f, 0.6f, 0.7f}}),
    [](const ::testing::TestParamInfo<Pose>& testCase) {
        // GoogleTest allows only letters, digits and underscores here, so the readable pose names
        // cannot be used. The index keeps the names unique: Ortho0, Ortho1, Persp2, Persp3.
        return std::string(testCase.param.orthographic ? "Ortho" : "Persp") + std::to_string(testCase.index);
    });

TEST_F(CameraFixture, OrthographicShowsSizeUnitsAboveAndBelowWithOriginBottomLeft) {
    camera->setOrthographic(true);
    camera->setOrthographicSize(5.f);
    // Ten units of height fill 960 pixels, so one unit is 96 pixels; z is the distance from the
    // camera at z = -10.
    EXPECT_TRUE(close(camera->worldToScreenPoint({0.f, 0.f, 0.f}), {270.f, 480.f, 10.f}));
    EXPECT_TRUE(close(camera->worldToScreenPoint({0.f, 5.f, 0.f}), {270.f, 960.f, 10.f}));
    // x runs right: half the width spans aspect × size units.
    EXPECT_TRUE(close(camera->worldToScreenPoint({5.f * 540.f / 960.f, -5.f, 3.f}), {540.f, 0.f, 13.f}));
}

TEST_F(CameraFixture, PerspectiveFieldOfViewIsVertical) {
    camera->setOrthographic(false);
    camera->setFieldOfView(60.f);
    // Half of the 60 degree angle at distance 10 gives a top edge of about 5.77 units.
    const float top = std::tan(glm::radians(30.f)) * 10.f;
    EXPECT_TRUE(close(camera->worldToViewportPoint({0.f, top, 0.f}), {0.5f, 1.f, 10.f}));
    // Twice as far, the same height is half way up from the centre.
    EXPECT_TRUE(close(camera->worldToViewportPoint({0.f, top, 10.f}), {0.5f, 0.75f, 20.f}));
}

TEST_F(CameraFixture, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);  // not tagged
    Object* other = Object::create("Other");
    auto* second = other->addComponent<Camera>();
    // The second camera is tagged first, yet the first one is expected below, so the order of
    // tagging must not decide.
    other->setTag(Camera::MAIN_CAMERA_TAG);
    camera->object().setTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::main(), camera);
    camera->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    other->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFixture, AllCamerasAreOrderedByDepth) {
    camera->setDepth(5.f);
    auto* low = Object::create("Low")->addComponent<Camera>();
    // The camera created later gets the lower depth, so creation order alone would give the wrong
    // result.
    low->setDepth(-1.f);
    const auto cameras = Camera::allCameras(engine);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], low);
    EXPECT_EQ(cameras[1], camera);
}

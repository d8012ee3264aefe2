#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "EnemyTestSupport.h"
#include "game/enemy/EnemyRotationController.h"

namespace Game {
namespace {

constexpr float kDt = 0.05f;

// The turn about the depth axis, in degrees within (−180, 180].
float ZAngle(const engine::Transform& t) {
    const glm::quat q = t.localRotation();
    float degrees = glm::degrees(2.f * std::atan2(q.z, q.w));
    while (degrees > 180.f) degrees -= 360.f;
    while (degrees <= -180.f) degrees += 360.f;
    return degrees;
}

class EnemyRotationControllerTest : public ::testing::Test {
  protected:
    EnemyRotationController* Start(const std::string& json) {
        engine::Object* o = engine::Object::create("Rotation");
        auto* rotation = o->addComponent<EnemyRotationController>();
        auto patterns = Testing::MakePatterns(json);
        EXPECT_TRUE(patterns);
        rotation->InitPatterns(patterns);
        rotation->StartRotationPatterns();
        return rotation;
    }
    // Advances to `seconds` after the start.
    void RunTo(float seconds) {
        while (_elapsed + kDt / 2 < seconds) {
            scene.engine.run(1, kDt);
            _elapsed += kDt;
        }
    }

    Testing::EnemyScene scene;
    float _elapsed = 0.f;
};

constexpr const char* kPass = R"([
    {"rotation": "Right", "duration": 1, "angle": 90, "easing": "Linear"},
    {"rotation": "Pause", "duration": 1, "angle": 0, "easing": "Linear"},
    {"rotation": "Left", "duration": 1, "angle": 45, "easing": "Linear"}])";

TEST_F(EnemyRotationControllerTest, RepeatPlaysTheStepsHoldsStillOnPausesAndReturnsToTheStart) {
    const engine::Transform& t =
        Start(
            std::string(R"({"_patternsExecution": "Repeat", "_patternBlendTime": 0.5, "_enemyPatterns": )") +
            kPass + "}")
            ->transform();
    struct Sample {
        float time, degrees;
    };
    // Right turns one way, Left the other; the pause keeps 90; the blend brings it back to 0 and the next
    // pass starts over.
    for (const Sample& s :
         {Sample{0.5f, 45.f}, Sample{1.f, 90.f}, Sample{1.5f, 90.f}, Sample{2.f, 90.f}, Sample{2.5f, 67.5f},
          Sample{3.f, 45.f}, Sample{3.5f, 0.f}, Sample{4.f, 45.f}, Sample{7.f, 0.f}}) {
        RunTo(s.time);
        EXPECT_NEAR(ZAngle(t), s.degrees, 0.05f) << "at " << s.time << " s";
    }
}

TEST_F(EnemyRotationControllerTest, YoYoPlaysThePassForwardThenBackward) {
    const engine::Transform& t =
        Start(std::string(R"({"_patternsExecution": "YoYo", "_patternBlendTime": 0.5, "_enemyPatterns": )") +
              kPass + "}")
            ->transform();
    struct Sample {
        float time, degrees;
    };
    // The backward pass retraces the forward one from 3.5 s: the blend undone (45 at 4 s), the Left step
    // undone (90 at 5 s), the pause, the Right step undone (0 at 7 s); then forward again.
    for (const Sample& s :
         {Sample{1.f, 90.f}, Sample{3.f, 45.f}, Sample{3.5f, 0.f}, Sample{4.f, 45.f}, Sample{4.5f, 67.5f},
          Sample{5.5f, 90.f}, Sample{6.5f, 45.f}, Sample{7.f, 0.f}, Sample{7.5f, 45.f}}) {
        RunTo(s.time);
        EXPECT_NEAR(ZAngle(t), s.degrees, 0.05f) << "at " << s.time << " s";
    }
}

TEST_F(EnemyRotationControllerTest, RandomTurnsByTheAnglesOfStepsPickedFromTheList) {
    // Directions are not consulted in random mode: the angle's sign alone says which way.
    EnemyRotationController* rotation = Start(R"({"_patternsExecution": "Random", "_enemyPatterns": [
        {"rotation": "Left", "duration": 0.2, "angle": 30, "easing": "EaseIn"},
        {"rotation": "Pause", "duration": 0.2, "angle": 50, "easing": "EaseOut"},
        {"rotation": "Right", "duration": 0.2, "angle": -20, "easing": "EaseInOut"}]})");
    std::multiset<int> turns;
    float before = ZAngle(rotation->transform());
    for (int step = 0; step < 30; ++step) {
        engine::SequenceHandle current = rotation->RotationSequence();
        ASSERT_TRUE(current.isAlive());
        for (int frame = 0; frame < 20 && current.isAlive(); ++frame) scene.engine.run(1, kDt);
        ASSERT_FALSE(current.isAlive()) << "step " << step << " did not end";
        // The next step starts with no return to zero in between.
        const float after = ZAngle(rotation->transform());
        float turn = after - before;
        while (turn > 180.f) turn -= 360.f;
        while (turn <= -180.f) turn += 360.f;
        turns.insert(static_cast<int>(std::lround(turn)));
        before = after;
    }
    for (int turn : turns) EXPECT_TRUE(turn == 30 || turn == 50 || turn == -20) << turn;
    EXPECT_GT(turns.count(30), 0u);
    EXPECT_GT(turns.count(50), 0u);
    EXPECT_GT(turns.count(-20), 0u);
}

}  // namespace
}  // namespace Game

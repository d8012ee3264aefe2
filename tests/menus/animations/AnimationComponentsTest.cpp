/*
 * Runs the animation components and the code-built animations through real frames and checks
 * scale, position, rotation and callbacks at known moments. Components are added to inactive
 * objects, configured, and then activated, because activation is what starts them. Literals need
 * no component: they are created with a duration and a callback or a transform, and start with
 * Play. A quarter of a second is 16 frames throughout, so a check after eight frames reads the
 * half-way value.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "AnimationTestScene.h"
#include "TestLifetime.h"
#include "menus/animations/AnimationDispatcher.h"
#include "menus/animations/AnimationLiteral.h"
#include "menus/animations/AnimationPlayer.h"
#include "menus/animations/AnimationSequencePlayer.h"
#include "menus/animations/AnimationService.h"
#include "menus/animations/AutoRotator.h"

using namespace BrannicTools::Menus::Animations;

namespace {
class AnimationComponentsTest : public menus_test::AnimationTestScene {
  protected:
    // Degrees about Z of an object's local rotation.
    static float turn(const engine::Object& o) {
        // The angle comes back between -180 and 180 degrees, so the tests keep their turns well
        // inside that range.
        return glm::degrees(glm::roll(o.transform().localRotation()));
    }
};
}  // namespace

// Covers three things in turn: starting on activation, jumping to the end pose when deactivated
// half way, and playing again in full on the next activation. The end callback count of 1 spans
// both runs, the interrupted and the completed one.
TEST_F(AnimationComponentsTest, PlayersPlayWhenTheirObjectActivatesAndStopWhenItDeactivates) {
    rt->object().setActive(false);
    auto* player = rt->object().addComponent<AnimationPlayer>();
    player->AnimationToPlay = asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)});
    int ended = 0;
    player->OnEndCallBack().add(test::TestLifetime(), [&ended] { ++ended; });
    rt->object().setActive(true);
    EXPECT_TRUE(AnimationService::IsAnimated(rt));
    frames(8);
    rt->object().setActive(false);
    EXPECT_FALSE(AnimationService::IsAnimated(rt));
    EXPECT_FLOAT_EQ(scale(), 2.f) << "stopped at its end pose";
    rt->object().setActive(true);
    seconds(0.25f);
    EXPECT_EQ(ended, 1);

    player->OverrideDelay = true;
    player->Delay = 0.25f;
    player->Play(asset(0.25f, PlayBack::PlayOnce, {scaling(3.f, 4.f)}));
    // Sixteen frames use up exactly the 0.25 s delay, so the scale still stands at the start value
    // of 3, which is also applied while waiting.
    frames(16);
    EXPECT_FLOAT_EQ(scale(), 3.f) << "held through the overriding delay";
}

// The second asset must finish exactly 32 frames after activation, so moving from one asset to the
// next may not cost a frame. The final scale of 1 is the second asset's end value, as the first
// ends at 2.
TEST_F(AnimationComponentsTest, ASequencePlayerReportsTheEndAfterItsLastAsset) {
    rt->object().setActive(false);
    auto* player = rt->object().addComponent<AnimationSequencePlayer>();
    player->AnimationsToPlay = {asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)}),
                                asset(0.25f, PlayBack::PlayOnce, {scaling(2.f, 1.f)})};
    int ended = 0;
    player->OnEndCallBack().add(test::TestLifetime(), [&ended] { ++ended; });
    rt->object().setActive(true);
    seconds(0.25f);
    EXPECT_EQ(ended, 0);
    seconds(0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(scale(), 1.f);
}

TEST_F(AnimationComponentsTest, ADispatcherPlaysEachMembersAssetOnItsTarget) {
    engine::RectTransform* other = engine::UiBuilder::rect("Other", &canvas->object());
    engine::Object* holder = engine.createObject("Dispatcher");
    holder->setActive(false);
    auto* dispatcher = holder->addComponent<AnimationDispatcher>();
    int ended = 0;
    // Each member carries an end callback, a target, an asset, and an own delay with the flag that
    // enables it. The last member has no target, and the other two must still play.
    dispatcher->Dispatch = {
        {[&ended] { ++ended; }, rt, asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 2.f)}), false, 0.f},
        {{}, other, asset(0.25f, PlayBack::PlayOnce, {scaling(1.f, 3.f)}), true, 0.25f},
        {{}, nullptr, asset(0.25f, PlayBack::PlayOnce, {}), false, 0.f}};
    holder->setActive(true);
    seconds(0.25f);
    EXPECT_FLOAT_EQ(scale(), 2.f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(scaleOf(other), 1.f) << "its own delay first";
    // Stopping cuts the second member's animation short and puts it at its end scale of 3, though
    // it had not yet left its start.
    dispatcher->Stop();
    EXPECT_FLOAT_EQ(scaleOf(other), 3.f);
}

// Game time is stopped for the whole test, so each advance seen here comes from unscaled time.
// Play reports ratio 0 before it returns, which is why the list can be read without running a
// frame.
TEST_F(AnimationComponentsTest, ALiteralHandsItsRatioToTheCallbackOnTheUnscaledClock) {
    engine.time().setTimeScale(0.f);
    std::vector<float> ratios;
    int ended = 0;
    auto literal = AnimationLiteral::Create(0.25f, [&ratios](float r) { ratios.push_back(r); });
    literal->Play([&ended] { ++ended; });
    EXPECT_FLOAT_EQ(ratios.back(), 0.f);
    frames(8);
    EXPECT_FLOAT_EQ(ratios.back(), 0.5f);
    literal->Pause();
    frames(8);
    EXPECT_FLOAT_EQ(ratios.back(), 0.5f) << "paused: time does not advance";
    literal->Resume();
    // Only eight frames were left after the pause but sixteen are run; the count of 1 shows that
    // the end is reported once.
    seconds(0.25f);
    EXPECT_FLOAT_EQ(ratios.back(), 1.f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(literal->IsPlaying());

    ratios.clear();
    auto pingPong = AnimationLiteral::Create(
        0.25f, [&ratios](float r) { ratios.push_back(r); }, PlayBack::PingPong);
    pingPong->Play(0.125f, {});
    EXPECT_FLOAT_EQ(ratios.back(), 0.f) << "the start shows during the delay";
    // Adds up to 32 frames: 8 of delay, 16 forward to ratio 1 and 8 back to 0.5.
    seconds(0.125f + 0.25f + 0.125f);
    EXPECT_NEAR(ratios.back(), 0.5f, 1e-5f) << "half way back";
    frames(4);
    EXPECT_LT(ratios.back(), 0.5f) << "running backwards";
    pingPong->Stop();
    // The count is taken after Stop, so the check is that later frames no longer call the
    // callback.
    const std::size_t count = ratios.size();
    frames(4);
    EXPECT_EQ(ratios.size(), count);
}

// Each Play is called on a result that is not kept, so the animation has to stay alive by itself
// until it ends. Later steps may overlap an unfinished one, but they change a different property
// or come after it has ended.
TEST_F(AnimationComponentsTest, LiteralFactoriesMoveScaleAndTurnATransform) {
    engine::Transform& t = rt->transform();
    t.setLocalPosition({10.f, 0.f, 0.f});
    AnimationLiteral::Move(t, glm::vec3(50.f, 0.f, 0.f), 0.25f, {}, true)->Play();
    frames(8);
    // A move without a given start begins at the current position: half way from 10 to 50 is 30.
    EXPECT_NEAR(t.localPosition().x, 30.f, 1e-3f);
    seconds(0.25f);
    EXPECT_EQ(t.localPosition(), glm::vec3(50.f, 0.f, 0.f));

    // The curve runs from 0 to 2, so at half time it gives 1 and the scale is 1 + (3 - 1) * 1 = 3,
    // the full end value.
    AnimationLiteral::Scale(t, glm::vec3(1.f), glm::vec3(3.f), 0.25f,
                            engine::AnimationCurve::linear(0, 0, 1, 2))
        ->Play();
    frames(8);
    EXPECT_NEAR(scale(), 3.f, 1e-4f) << "the curve shapes the ratio";

    engine::Object* goal = engine.createObject("Goal", &canvas->object());
    goal->transform().setLocalPosition({0.f, 100.f, 0.f});
    t.setLocalPosition({0.f, 0.f, 0.f});
    AnimationLiteral::Move(t, goal->transform(), 0.25f, {}, true)->Play();
    frames(8);
    goal->transform().setLocalPosition({0.f, 200.f, 0.f});
    // Nine of 16 frames towards the new goal gives 200 * 9 / 16 = 112.5; a goal read only at the
    // start would give 56.25.
    frames(1);
    EXPECT_NEAR(t.localPosition().y, 200.f * 9.f / 16.f, 1e-2f) << "follows the goal as it moves";

    t.setLocalEulerAngles({0.f, 0.f, 0.f});
    AnimationLiteral::Rotate(t, glm::vec3(0.f, 0.f, 90.f), 0.25f, {}, true)->Play();
    seconds(0.25f);
    EXPECT_NEAR(turn(rt->object()), 90.f, 1e-3f);
    AnimationLiteral::Rotate(t, glm::angleAxis(glm::radians(30.f), glm::vec3(0, 0, 1)), 0.25f, {}, true)
        ->Play();
    frames(8);
    // The turn starts from the 90 degrees reached before, so half way to 30 is 60.
    EXPECT_NEAR(turn(rt->object()), 60.f, 1e-2f);
}

// Length and direction are blended separately. Half way between lengths 10 and 20 is 15, pointing
// along the diagonal, and ratio 2 turns a right angle into 180 degrees. A zero vector has no
// direction, so that case must give the plain fraction, 4 * 0.25 = 1.
TEST(AnimationLiteralMath, VectorsInterpolateByDirectionAndLength) {
    const glm::vec3 half = AnimationLiteral::SlerpUnclamped({10.f, 0.f, 0.f}, {0.f, 20.f, 0.f}, 0.5f);
    EXPECT_NEAR(glm::length(half), 15.f, 1e-4f);
    EXPECT_NEAR(half.x, half.y, 1e-4f);
    const glm::vec3 beyond = AnimationLiteral::SlerpUnclamped({1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 2.f);
    EXPECT_NEAR(beyond.x, -1.f, 1e-4f) << "unclamped: turns on past the end";
    EXPECT_EQ(AnimationLiteral::SlerpUnclamped({0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, 0.25f),
              glm::vec3(0.f, 0.f, 1.f));
}

// The rotators turn 60 degrees per second by default, so half a second gives 30.
TEST_F(AnimationComponentsTest, AnAutoRotatorTurnsOnTheClockOfItsMode) {
    const auto spinner = [this](AutoRotator::Modes mode) {
        engine::Object* o = engine.createObject("Spinner");
        o->setActive(false);
        auto* rotator = o->addComponent<AutoRotator>();
        rotator->_mode = mode;
        o->setActive(true);
        return rotator;
    };
    AutoRotator* perFrame = spinner(AutoRotator::Modes::Time);
    AutoRotator* unscaled = spinner(AutoRotator::Modes::UnscaledTime);
    AutoRotator* fixed = spinner(AutoRotator::Modes::FixedTime);
    EXPECT_TRUE(perFrame->IsRotating());
    seconds(0.5f);
    EXPECT_NEAR(turn(perFrame->object()), 30.f, 1e-2f);
    EXPECT_NEAR(turn(unscaled->object()), 30.f, 1e-2f);
    // Half a second holds 25 steps of 0.02 s at 1.2 degrees each, so one step too many or too few
    // would clearly miss the tolerance.
    EXPECT_NEAR(turn(fixed->object()), 60.f * 0.02f * 25.f, 1e-2f) << "whole physics steps";

    engine.time().setTimeScale(0.f);
    perFrame->_invert = true;
    seconds(0.25f);
    EXPECT_NEAR(turn(perFrame->object()), 30.f, 1e-2f) << "game time is paused";
    EXPECT_NEAR(turn(unscaled->object()), 45.f, 1e-2f);
    engine.time().setTimeScale(1.f);
    seconds(0.25f);
    // Inverting takes effect on a running rotator: 30 - 15 = 15. The unscaled one meanwhile goes
    // from 45 to 60 and must stay there once stopped.
    EXPECT_NEAR(turn(perFrame->object()), 15.f, 1e-2f) << "inverted";
    unscaled->Stop();
    EXPECT_FALSE(unscaled->IsRotating());
    seconds(0.25f);
    EXPECT_NEAR(turn(unscaled->object()), 60.f, 1e-2f);
}

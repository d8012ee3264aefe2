// The tutorial hand: fades that ignore repeats, taps and tap loops, holds, swipes with their timing, moves,
// the critically damped follow, and the layer's count of the hand as shown.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "menus/feedback/FeedbackTestScene.h"

namespace {

class UiTutorialHandTest : public menus_test::FeedbackTestScene {
  protected:
    // Dereferences the layer's hand without a check, so the first test asserts that there is one.
    UiTutorialHand& Hand() { return *layer->Hand(); }
    float Alpha() { return Hand().CanvasGroup()->alpha(); }
};

TEST_F(UiTutorialHandTest, ASecondShowIsIgnoredAndItsOnEndNeverRuns) {
    ASSERT_NE(layer->Hand(), nullptr);
    EXPECT_FALSE(Hand().object().activeSelf()) << "created hidden";
    int firstEnded = 0, secondEnded = 0;
    Hand().Show([&] { ++firstEnded; });
    EXPECT_TRUE(Hand().IsShowing());
    frames(3);
    // The second show comes 3 frames into the fade. After 7 more, 10 frames or about 0.156 s have
    // passed since the first, just over the 0.15 s fade, so a fade restarted here would still be
    // below full alpha.
    Hand().Show([&] { ++secondEnded; });
    frames(7);
    EXPECT_FLOAT_EQ(Alpha(), 1.f) << "faded in within 0.15 s";
    // Leaves time for a callback that was queued instead of dropped to show itself.
    frames(20);
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(secondEnded, 0);

    int hidden = 0;
    Hand().Hide([&] { ++hidden; });
    frames(12);
    EXPECT_FALSE(Hand().object().activeSelf());
    Hand().Hide([&] { ++hidden; });
    frames(12);
    EXPECT_EQ(hidden, 1) << "a hide of a hidden hand does nothing";
}

TEST_F(UiTutorialHandTest, TapDuringALoopStopsTheLoopAndTapsOnce) {
    Hand().ShowInstantly();
    Hand().LoopTap(0.25f);
    seconds(0.5f);
    const int looped = taps;
    EXPECT_GE(looped, 2);
    Hand().Tap();
    EXPECT_FALSE(Hand().IsLoopingTap());
    // One second is four loop intervals, so a loop left running would add several taps instead of
    // the single one expected.
    seconds(1.f);
    EXPECT_EQ(taps, looped + 1);
}

TEST_F(UiTutorialHandTest, LoopTapWhileHeldReleasesTheHoldThenTapsEverySecond) {
    Hand().Hold(true);
    EXPECT_TRUE(Hand().IsShowing()) << "holding shows a hidden hand";
    EXPECT_TRUE(Hand()._animator->getBool(UiTutorialHand::HOLD));
    seconds(0.5f);
    Hand().LoopTap(1.f, 0.f);
    EXPECT_FALSE(Hand().IsHold());
    EXPECT_FALSE(Hand()._animator->getBool(UiTutorialHand::HOLD));
    frames(2);
    EXPECT_EQ(taps, 1) << "the first tap comes at once";
    // With the 2 frames above this makes 62 frames of 1/64 s, about 0.97 s after the loop began
    // and just short of its interval. The next wait brings it to about 1.09 s, past the second
    // tap.
    seconds(0.9375f);
    EXPECT_EQ(taps, 1);
    seconds(0.125f);
    EXPECT_EQ(taps, 2);
    seconds(1.f);
    EXPECT_EQ(taps, 3);
    Hand().Hide();
    EXPECT_FALSE(Hand().IsLoopingTap()) << "hiding stops the loop";
}

TEST_F(UiTutorialHandTest, ASwipeOfAHiddenHandFadesInMovesFadesOutAndJumpsBack) {
    // A start away from the origin tells a jump back to the start apart from a reset to zero.
    Hand().Teleport({100.f, 200.f});
    // A negative value means that the swipe has not ended, which is checked again during the
    // fade-out.
    double endedAt = -1.0;
    const double start = engine.time().unscaledTime();
    layer->TutorialHand.SwipeRight(300.f, 0.5f, [&] { endedAt = engine.time().unscaledTime() - start; });
    EXPECT_TRUE(layer->TutorialHand.HandIsShowing());
    EXPECT_EQ(added, 1);
    seconds(0.125f);
    EXPECT_LT(Alpha(), 1.f);
    EXPECT_EQ(Hand().Position(), glm::vec2(100.f, 200.f)) << "no move before the fade-in ends";
    seconds(0.0625f + 0.25f);  // 0.4375 s: half way through the move
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    // The move runs from about 0.15 s to 0.65 s, so at 0.4375 s a linear one would be at 100 + 300
    // * 0.575 = 272.5. The wide tolerance leaves room for easing and frame rounding.
    EXPECT_NEAR(Hand().Position().x, 250.f, 40.f);
    seconds(0.25f);  // 0.6875 s: moved, fading out
    EXPECT_NEAR(Hand().Position().x, 400.f, 0.01f);
    EXPECT_LT(Alpha(), 1.f);
    EXPECT_LT(endedAt, 0.0);
    seconds(0.25f);
    // Fade-in, move and fade-out add up to 0.8 s, with two frames allowed for the steps between
    // them.
    EXPECT_NEAR(endedAt, 0.15 + 0.5 + 0.15, 2.0 / 64.0);
    EXPECT_FALSE(Hand().IsShowing());
    EXPECT_FALSE(Hand().object().activeSelf());
    EXPECT_EQ(Hand().Position(), glm::vec2(100.f, 200.f)) << "back where it started";
    EXPECT_EQ(removed, 1) << "a swipe ends hidden, so the layer stops counting the hand";
}

TEST_F(UiTutorialHandTest, MovesLandOnTheirPointInTheirTime) {
    bool arrived = false;
    Hand().MoveFromTo({0.f, 0.f}, {200.f, 100.f}, 0.5f, [&] { arrived = true; });
    EXPECT_TRUE(Hand().IsShowing()) << "moving shows a hidden hand";
    seconds(0.25f);
    EXPECT_NEAR(Hand().Position().x, 100.f, 15.f);
    EXPECT_FALSE(arrived);
    seconds(0.3f);
    EXPECT_TRUE(arrived);
    // Exact equality, because the move must finish on the point itself and not on the last
    // interpolated value.
    EXPECT_EQ(Hand().Position(), glm::vec2(200.f, 100.f));
}

TEST_F(UiTutorialHandTest, TheFollowIsCriticallyDampedCappedAndNeverOvershoots) {
    // SmoothDamp takes the velocity by reference and updates it, so the same variable has to be
    // carried from step to step.
    glm::vec2 velocity(0.f);
    glm::vec2 p(0.f);
    float previous = 1000.f;
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 next =
            UiTutorialHand::SmoothDamp(p, {300.f, 0.f}, velocity, 0.1f, 1000.f, 1.f / 64.f);
        ASSERT_LE(next.x, 300.f) << "step " << i;
        // The cap of 1000 per second allows 15.6 in a step of 1/64 s. The factor 1.5 is slack,
        // giving a limit of about 23.4.
        ASSERT_LE(glm::length(next - p), 1000.f / 64.f * 1.5f) << "step " << i;
        const float remaining = 300.f - next.x;
        ASSERT_LE(remaining, previous);
        previous = remaining;
        p = next;
    }
    EXPECT_NEAR(p.x, 300.f, 0.01f);

    // One step by the formula: from 0 towards 10, smooth time 0.1, dt 0.05, at rest.
    velocity = glm::vec2(0.f);
    // Omega is 2 / 0.1 = 20 and x is omega * dt = 1, so e = 1 / 2.715, about 0.368. The expected
    // position is then 10 - 20 * 0.368, about 2.63.
    const float omega = 20.f, x = 1.f;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = -10.f, temp = omega * change * 0.05f;
    const float expected = 10.f + (change + temp) * e;
    EXPECT_NEAR(UiTutorialHand::SmoothDamp({0.f, 0.f}, {10.f, 0.f}, velocity, 0.1f, 1000.f, 0.05f).x,
                expected, 1e-4f);
    // Reads the velocity that the call above wrote, about 73.7, so it must come after that call.
    EXPECT_NEAR(velocity.x, (0.f - omega * temp) * e, 1e-3f);
}

TEST_F(UiTutorialHandTest, FollowingAWorldObjectTwiceLeavesOneTargetRoutine) {
    engine::Object* target = engine.createObject("Target");
    target->transform().setPosition({0.f, 0.f, 0.f});
    layer->TutorialHand.ShowInstantly();
    layer->TutorialHand.Follow(target);
    // Taken before the second Follow, since the layer afterwards gives the handle of the new
    // routine.
    const engine::RoutineHandle first = layer->HandTargetRoutine();
    layer->TutorialHand.Follow(target, 2000.f);
    EXPECT_FALSE(engine.routines().isRunning(first));
    EXPECT_TRUE(engine.routines().isRunning(layer->HandTargetRoutine()));
    EXPECT_TRUE(layer->TutorialHand.IsFollowing());
    seconds(1.f);
    EXPECT_NEAR(Hand().Position().x, 270.f, 0.5f);
    EXPECT_NEAR(Hand().Position().y, 480.f, 0.5f);

    target->destroy();
    frames(2);
    EXPECT_FALSE(engine.routines().isRunning(layer->HandTargetRoutine())) << "ends with its object";
    layer->TutorialHand.StopFollow();
    EXPECT_FALSE(layer->TutorialHand.IsFollowing());
}

TEST_F(UiTutorialHandTest, TheLayerCountsTheHandShownOnce) {
    layer->TutorialHand.Show();
    layer->TutorialHand.Show();
    // Comes while the fade of the first Show is still running and must not count the hand again.
    layer->TutorialHand.ShowInstantly();
    EXPECT_EQ(added, 1);
    bool hidden = false;
    layer->TutorialHand.Hide([&] { hidden = true; });
    EXPECT_EQ(removed, 0) << "counted out once the fade-out has ended";
    seconds(0.25f);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(removed, 1);
    // The hand is already hidden and counted out, so the count must stay at one.
    layer->TutorialHand.HideInstantly();
    EXPECT_EQ(removed, 1);
}

}  // namespace

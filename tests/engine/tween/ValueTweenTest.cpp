/*
 * Checks the numbers a single tween writes and the callbacks it raises across its life: delay,
 * start, easing, loops, pause, restart, completion and kill. The tests step the manager by hand,
 * read the variable at moments where the expected value can be worked out, and compare counts of
 * completions, finished loops and kills. Values that a tween should land on are often compared
 * exactly, in-between ones mostly with a float tolerance.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/AnimationCurve.h"

using namespace engine;
using engine::testing::run;
using engine::testing::Tracked;

namespace {

class ValueTweenTest : public ::testing::Test {
  protected:
    TweenManager tweens;
    Tracked x;
    int completes = 0;
    int steps = 0;
    int kills = 0;

    // Wires three counters to the tween, so a test can tell an end that was reached, which raises
    // onComplete and onKill, from a plain kill, which raises just onKill.
    TweenHandle linearTo(float end, float duration) {
        return tweens.to(x.get(), x.set(), end, duration)
            .setEase(Ease::Linear)
            .onComplete([this] { ++completes; })
            .onStepComplete([this] { ++steps; })
            .onKill([this] { ++kills; });
    }
};

TEST_F(ValueTweenTest, ReachesTheEndExactlyThenGoesAway) {
    auto h = linearTo(10.0f, 1.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);
    EXPECT_TRUE(h.isPlaying());
    EXPECT_FLOAT_EQ(h.elapsed(), 0.5f);

    tweens.update(0.75f, 0.75f);  // overshooting the end in one frame still lands on it
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.isAlive());
    EXPECT_EQ(tweens.count(), 0u);

    const int writes = x.writes;
    run(tweens, 1.0f);
    EXPECT_EQ(x.writes, writes);
}

TEST_F(ValueTweenTest, DefaultEaseIsOutQuad) {
    // No ease is set. OutQuad at 0.5 is 1 - 0.5 · 0.5 = 0.75, so 7.5 of 10.
    tweens.to(x.get(), x.set(), 10.0f, 1.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 7.5f);
}

TEST_F(ValueTweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    x.value = 5.0f;
    linearTo(10.0f, 1.0f).setRelative().setDelay(0.5f);
    run(tweens, 0.25f);
    EXPECT_EQ(x.value, 5.0f);
    x.value = 7.0f;  // moved by someone else during the delay
    run(tweens, 0.25f);
    EXPECT_FLOAT_EQ(x.value, 7.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 12.0f);  // relative: 7 + 10 · 0.5
    run(tweens, 0.5f);
    // The end is fixed from the same late start: 7 + 10 = 17, not 15.
    EXPECT_FLOAT_EQ(x.value, 17.0f);
}

TEST_F(ValueTweenTest, FromIsShownAtOnceAndTheTweenStartsThere) {
    x.value = 5.0f;
    // The start is written by setFrom itself, though the delay still has to pass. Half way from 1
    // to 10 is then 5.5.
    linearTo(10.0f, 1.0f).setFrom(1.0f).setDelay(0.5f);
    EXPECT_EQ(x.value, 1.0f);
    run(tweens, 0.5f);
    EXPECT_EQ(x.value, 1.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 5.5f);
}

// probeTime must lie before the last loop ends, as no completion may have been raised by then. Its
// whole part is the number of loops finished: 2.5 gives 2.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    Ease ease;
    float probeTime;
    float probeValue;
    float endValue;
};

TEST(ValueTweenLoops, RestartYoyoAndIncrementalWithTheirCallbackCounts) {
    // Yoyo at 1.25 is a quarter into the way back, so 0.75 of the curve: 7.5 when linear.
    // Incremental adds 10 a loop: 10 + 5 at 1.5 and 30 at the end.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, Ease::Linear, 1.5f, 5.0f, 10.0f},
        {"yoyo", LoopType::Yoyo, 2, Ease::Linear, 1.25f, 7.5f, 0.0f},
        // The way back replays the forward curve backwards: OutQuad at 0.75.
        {"yoyo eased", LoopType::Yoyo, 2, Ease::OutQuad, 1.25f, 9.375f, 0.0f},
        {"yoyo odd count", LoopType::Yoyo, 3, Ease::Linear, 2.5f, 5.0f, 10.0f},
        {"incremental", LoopType::Incremental, 3, Ease::Linear, 1.5f, 15.0f, 30.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager tweens;
        Tracked x;
        int steps = 0;
        int completes = 0;
        tweens.to(x.get(), x.set(), 10.0f, 1.0f)
            .setEase(c.ease)
            .setLoops(c.loops, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completes; });
        run(tweens, c.probeTime);
        EXPECT_NEAR(x.value, c.probeValue, 1e-4f);
        EXPECT_EQ(steps, static_cast<int>(c.probeTime));
        EXPECT_EQ(completes, 0);
        // Runs one second past the end, so a step or completion raised too often would be counted.
        run(tweens, static_cast<float>(c.loops) - c.probeTime + 1.0f);
        EXPECT_NEAR(x.value, c.endValue, 1e-4f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(ValueTweenTest, InfiniteLoopsNeverCompleteAndIgnoreComplete) {
    auto h = linearTo(10.0f, 1.0f).setLoops(-1, LoopType::Yoyo);
    // Ten loops bring it back to 0, and the eleventh goes forward again: a quarter of it gives
    // 2.5.
    run(tweens, 10.25f);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(x.value, 2.5f, 1e-4f);
    EXPECT_EQ(h.completedLoops(), 10);
    // An endless tween has no end to jump to, so this leaves it playing.
    h.complete();
    EXPECT_TRUE(h.isPlaying());
    h.kill();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(ValueTweenTest, ScaledTimeAtZeroHoldsWhileUnscaledRuns) {
    Tracked y;
    linearTo(10.0f, 1.0f);
    // setUpdate(true) puts y on the second argument of update, the unscaled time; x follows the
    // first.
    tweens.to(y.get(), y.set(), 10.0f, 1.0f).setEase(Ease::Linear).setUpdate(true);
    for (int i = 0; i < 4; ++i) tweens.update(0.0f, 0.125f);
    EXPECT_EQ(x.value, 0.0f);
    EXPECT_FLOAT_EQ(y.value, 5.0f);
    tweens.update(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);
    EXPECT_FLOAT_EQ(y.value, 5.0f);
}

TEST_F(ValueTweenTest, PausePlayRestartAndComplete) {
    auto h = linearTo(10.0f, 1.0f);
    run(tweens, 0.25f);
    h.pause();
    EXPECT_FALSE(h.isPlaying());
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(x.value, 2.5f);
    h.play();
    run(tweens, 0.25f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);

    h.restart();
    EXPECT_EQ(x.value, 0.0f);
    EXPECT_FLOAT_EQ(h.elapsed(), 0.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);

    // Quiet means no onComplete; the tween is still killed and onKill raised.
    h.complete(false);  // to the end, quietly
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.isAlive());

    auto loud = linearTo(20.0f, 1.0f);
    loud.complete();
    EXPECT_EQ(x.value, 20.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(ValueTweenTest, WithoutAutoKillAFinishedTweenStaysAndCanBeReplayed) {
    auto h = linearTo(10.0f, 1.0f).setAutoKill(false);
    run(tweens, 1.0f);
    EXPECT_TRUE(h.isAlive());
    EXPECT_TRUE(h.isComplete());
    EXPECT_FALSE(h.isPlaying());
    // Possible because auto kill is off: a finished tween would otherwise be gone.
    h.restart();
    EXPECT_EQ(x.value, 0.0f);
    run(tweens, 1.0f);
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(kills, 0);
    h.kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(ValueTweenTest, CustomCurvesAndShapeParametersDriveTheEase) {
    // An authored overshooting curve is not clamped.
    const AnimationCurve overshoot{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    tweens.to(x.get(), x.set(), 10.0f, 1.0f).setEase(overshoot);
    Tracked cubic;
    tweens.to(cubic.get(), cubic.set(), 1.0f, 1.0f).setEase([](float t) { return t * t * t; });
    Tracked back;
    // With an overshoot of 0, OutBack loses its square term and is the same curve as OutCubic.
    tweens.to(back.get(), back.set(), 1.0f, 1.0f).setEase(Ease::OutBack, 0.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 12.0f);
    EXPECT_FLOAT_EQ(cubic.value, 0.125f);
    EXPECT_FLOAT_EQ(back.value, evaluateEase(Ease::OutCubic, 0.5f));
}

TEST_F(ValueTweenTest, VectorsAndColoursThroughPointersTargetTheirVariable) {
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
    glm::vec2 position(0.0f);
    // Given a pointer, the tween takes the variable's address as its target, so it can be found
    // and killed without setTarget.
    tweens.to(&colour, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), 1.0f).setEase(Ease::Linear);
    tweens.to(&position, glm::vec2(4.0f, -2.0f), 1.0f).setEase(Ease::Linear);
    run(tweens, 0.5f);
    EXPECT_EQ(colour, glm::vec4(1.0f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(position, glm::vec2(2.0f, -1.0f));
    EXPECT_TRUE(tweens.isTweening(&colour));

    EXPECT_EQ(tweens.killByTarget(&colour), 1);
    EXPECT_FALSE(tweens.isTweening(&colour));
    run(tweens, 0.5f);
    EXPECT_EQ(colour, glm::vec4(1.0f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(position, glm::vec2(4.0f, -2.0f));
}

TEST_F(ValueTweenTest, ValueTweenCountsBetweenTwoNumbers) {
    std::vector<float> seen;
    tweens.value(0.0f, 100.0f, 1.0f, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
    run(tweens, 1.0f);
    // Eight frames, eight calls. The first comes after a frame has passed, so 0 itself is not
    // reported.
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_FLOAT_EQ(seen.front(), 12.5f);
    EXPECT_FLOAT_EQ(seen.back(), 100.0f);
}

}  // namespace

TEST(ValueTweenApi, PlainLambdasReadAsOneFluentExpression) {
    TweenManager tweens;
    float x = 0.0f;
    bool done = false;
    auto h = tweens.to([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5f)
                 .setEase(Ease::OutBack)
                 .setDelay(0.1f)
                 .setLoops(2, LoopType::Yoyo)
                 .onComplete([&] { done = true; });
    // 0.35 less the delay of 0.1 is 0.25, half of the first loop, where OutBack is already past
    // the middle.
    tweens.update(0.35f, 0.35f);
    EXPECT_GT(x, 5.0f);
    // Delay and two loops end at 1.1 s; this takes the time to 1.35.
    tweens.update(1.0f, 1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(x, 0.0f);  // a yoyo of two loops ends where it began
    EXPECT_FALSE(h.isAlive());
}

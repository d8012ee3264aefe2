/*
 * Builds timelines out of tweens, gaps and callbacks, then steps the manager and checks which part
 * is playing, what it has written and in which order the callbacks came. Parts are first made
 * through the manager and then handed to a sequence, which from then on decides when they run and
 * when they die. Many checks sit in the middle of a part, where a wrong start time shows up as a
 * wrong value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

using namespace engine;
using engine::testing::aboutZ;
using engine::testing::run;
using engine::testing::sameRotation;
using engine::testing::Tracked;

namespace {

// GoogleTest builds a new fixture for each test, so the log, the values and the write counts start
// empty.
class SequenceTest : public ::testing::Test {
  protected:
    TweenManager tweens;
    Tracked a;
    Tracked b;
    Tracked c;
    std::vector<std::string> log;

    // Linear ease keeps expected values in proportion to time: 10 over 1 s is 2.5 after 0.25 s.
    TweenHandle linear(Tracked& t, float end, float duration) {
        return tweens.to(t.get(), t.set(), end, duration).setEase(Ease::Linear);
    }
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnotherAndJoinAlongside) {
    // join starts b together with a, at 0. The next append goes after a, the longer of the two, so
    // c runs from 1 to 2.
    auto s = tweens.sequence()
                 .append(linear(a, 10.0f, 1.0f))
                 .join(linear(b, 10.0f, 0.5f))
                 .append(linear(c, 10.0f, 1.0f));
    EXPECT_FLOAT_EQ(s.duration(), 2.0f);
    EXPECT_EQ(tweens.count(), 1u);  // the parts belong to the sequence now
    run(tweens, 0.25f);
    EXPECT_FLOAT_EQ(a.value, 2.5f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    // A value of 0 would look the same if c had been written early, so the writes are counted.
    EXPECT_EQ(c.writes, 0);
    run(tweens, 1.25f);
    EXPECT_FLOAT_EQ(a.value, 10.0f);
    EXPECT_FLOAT_EQ(b.value, 10.0f);
    EXPECT_FLOAT_EQ(c.value, 5.0f);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(c.value, 10.0f);
    EXPECT_FALSE(s.isAlive());
}

TEST_F(SequenceTest, InsertPrependAndIntervalsPlaceTweensInTime) {
    // Each prepend moves what is already placed: b goes in at 0.25, then shifts by 1 for c and by
    // 0.5 for the interval, to 1.75.
    auto s = tweens.sequence()
                 .append(linear(a, 10.0f, 1.0f))
                 .appendInterval(0.5f)
                 .insert(0.25f, linear(b, 10.0f, 0.5f))
                 .prepend(linear(c, 10.0f, 1.0f))
                 .prependInterval(0.5f);
    // c: 0.5–1.5, a: 1.5–2.5, b: 1.75–2.25, then the interval to 3.
    EXPECT_FLOAT_EQ(s.duration(), 3.0f);
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(c.value, 5.0f);
    EXPECT_EQ(a.writes, 0);
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    run(tweens, 0.5f);
    EXPECT_TRUE(s.isAlive());  // still in the trailing interval
    run(tweens, 0.5f);
    EXPECT_FALSE(s.isAlive());
}

TEST_F(SequenceTest, CallbacksAndCompletionsHappenInTimelineOrder) {
    // Times on the line: a runs from 0 to 0.5, the interval ends at 0.75 and b runs to 1.25.
    auto s = tweens.sequence()
                 .appendCallback(note("start"))
                 .append(linear(a, 1.0f, 0.5f).onComplete(note("a done")))
                 .appendCallback(note("after a"))
                 .appendInterval(0.25f)
                 .appendCallback(note("after interval"))
                 .append(linear(b, 1.0f, 0.5f).onStart(note("b starts")).onComplete(note("b done")))
                 .insertCallback(0.25f, note("quarter"))
                 .onComplete(note("sequence done"));
    tweens.update(0.125f, 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // One long frame crosses everything that is left, still in order.
    tweens.update(5.0f, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "a done", "after a", "after interval",
                                             "b starts", "b done", "sequence done"}));
}

TEST_F(SequenceTest, QueuedTweensOnOneTargetPickUpWhereTheLastLeft) {
    // A part reads its start when its turn comes, not when it is made. The relative one begins at
    // 10 and goes to 15, so 1.5 s gives 12.5.
    tweens.sequence()
        .append(linear(a, 10.0f, 1.0f))
        .append(linear(a, 5.0f, 1.0f).setRelative())
        .append(linear(a, 0.0f, 1.0f).setDelay(0.5f));
    run(tweens, 1.5f);
    EXPECT_FLOAT_EQ(a.value, 12.5f);
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(a.value, 15.0f);  // waiting out the third tween's delay
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRaiseEveryLoopsCallbacks) {
    int steps = 0;
    int partDone = 0;
    int calls = 0;
    tweens.sequence()
        .append(linear(a, 10.0f, 1.0f).onComplete([&] { ++partDone; }))
        .append(linear(b, 10.0f, 1.0f))
        .appendCallback([&] { ++calls; })
        .setLoops(3)
        .onStepComplete([&] { ++steps; });
    run(tweens, 2.5f);  // second loop, half way through a; b has been put back at its start
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    EXPECT_EQ(steps, 1);
    // One pass takes 2 s, so this goes to 6.5 s, past the end of the third at 6.
    run(tweens, 4.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(partDone, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(a.value, 10.0f);
    EXPECT_EQ(b.value, 10.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    std::vector<float> callbacksAt;
    float clock = 0.0f;
    tweens.sequence()
        .append(linear(a, 10.0f, 1.0f))
        .append(linear(b, 10.0f, 1.0f).setRelative())
        .insertCallback(1.5f, [&] { callbacksAt.push_back(clock); })
        .setLoops(2, LoopType::Yoyo);
    for (int frame = 1; frame <= 32; ++frame) {
        // Set before the update, so a callback raised in this frame records the time the frame
        // ends at.
        clock = static_cast<float>(frame) * 0.125f;
        tweens.update(0.125f, 0.125f);
        if (frame == 20) {  // 2.5 s: half a second back from the end, inside b
            EXPECT_FLOAT_EQ(a.value, 10.0f);
            EXPECT_FLOAT_EQ(b.value, 5.0f);
        }
        if (frame == 28) {  // 3.5 s: back inside a
            EXPECT_FLOAT_EQ(a.value, 5.0f);
            EXPECT_FLOAT_EQ(b.value, 0.0f);
        }
    }
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_EQ(callbacksAt, (std::vector<float>{1.5f, 2.5f}));  // crossed once each way
}

TEST_F(SequenceTest, EndlessPatternOfFullTurnsAndAReturnToZero) {
    // The enemy's pattern: add turns about its own z axis, then go back to no rotation the shortest way.
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    auto get = [&] { return rotation; };
    auto set = [&](glm::quat q) { rotation = q; };
    int passes = 0;
    // A pass lasts 1 + 0.5 + 0.5 = 2 s and ends at no rotation, which lets the added turns of each
    // pass start from the same place.
    tweens.sequence()
        .append(tweens.rotate(get, set, glm::vec3(0, 0, 360.0f), 1.0f, RotateMode::LocalAxisAdd)
                    .setEase(Ease::Linear))
        .append(tweens.rotate(get, set, glm::vec3(0, 0, -45.0f), 0.5f, RotateMode::LocalAxisAdd)
                    .setEase(Ease::Linear))
        .append(tweens.rotate(get, set, glm::quat(1, 0, 0, 0), 0.5f).setEase(Ease::Linear))
        .setLoops(-1)
        .onStepComplete([&] { ++passes; });
    run(tweens, 0.5f);
    EXPECT_TRUE(sameRotation(rotation, aboutZ(180.0f)));
    run(tweens, 1.0f);
    EXPECT_TRUE(sameRotation(rotation, aboutZ(-45.0f)));
    run(tweens, 0.25f);
    EXPECT_TRUE(sameRotation(rotation, aboutZ(-22.5f)));
    run(tweens, 4.5f);  // to 6.25 s: three passes done, a quarter of a second into the fourth
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(sameRotation(rotation, aboutZ(90.0f)));
}

TEST_F(SequenceTest, OwnsItsPartsWhichIgnoreTheirOwnControls) {
    auto part = linear(a, 10.0f, 1.0f);
    auto s = tweens.sequence().append(part);
    // Neither call has an effect on a part: a still reaches 5 at half time.
    part.kill();
    part.pause();
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_TRUE(part.isAlive());
    s.kill();
    run(tweens, 0.125f);
    EXPECT_FALSE(part.isAlive());  // gone with its sequence
    EXPECT_FLOAT_EQ(a.value, 5.0f);
}

TEST_F(SequenceTest, SequencesNestAndRestartAsAWhole) {
    // Two yoyo loops of 1 s make the inner sequence 2 s long, so the outer one is 1 + 2 = 3.
    auto inner = tweens.sequence().append(linear(b, 10.0f, 1.0f)).setLoops(2, LoopType::Yoyo);
    auto outer = tweens.sequence().append(linear(a, 10.0f, 1.0f)).append(inner).setAutoKill(false);
    EXPECT_FLOAT_EQ(outer.duration(), 3.0f);
    run(tweens, 1.5f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);  // on its way back
    run(tweens, 0.5f);
    EXPECT_TRUE(outer.isComplete());
    EXPECT_EQ(b.value, 0.0f);
    // Restart needs the sequence to outlive its end, hence the auto kill turned off above. It puts
    // a back to 0 without a frame.
    outer.restart();
    EXPECT_EQ(a.value, 0.0f);
    run(tweens, 1.5f);
    EXPECT_FLOAT_EQ(a.value, 10.0f);
    EXPECT_FLOAT_EQ(b.value, 5.0f);
}

TEST_F(SequenceTest, KillingItselfFromACallbackStopsTheRestOfTheTimeline) {
    // Declared before it is assigned because the callback refers to the variable, which holds the
    // finished handle by the time it runs.
    SequenceHandle s;
    s = tweens.sequence()
            .append(linear(a, 10.0f, 0.5f))
            .appendCallback([&] { s.kill(); })
            .append(linear(b, 10.0f, 0.5f))
            .appendCallback(note("never"));
    // The frame is longer than the whole 1 s timeline, so b would be written in this same update
    // if the kill did not stop it.
    tweens.update(2.0f, 2.0f);
    EXPECT_EQ(a.value, 10.0f);
    EXPECT_EQ(b.writes, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.isAlive());
}

TEST_F(SequenceTest, DelayedCallWaitsThenCallsOnce) {
    int calls = 0;
    auto h = tweens.delayedCall(0.5f, [&] { ++calls; });
    run(tweens, 0.375f);
    EXPECT_EQ(calls, 0);
    // The fourth frame lands on 0.5 s exactly.
    run(tweens, 0.125f);
    EXPECT_EQ(calls, 1);
    run(tweens, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.isAlive());
}

}  // namespace

/*
 * Tests the manager when tweens end by other means than running out: killed by target or id,
 * killed or restarted from inside callbacks, or cut off when a linked owner dies. Several
 * callbacks call back into the manager or a handle during an update, so the tests pin down what
 * the rest of that frame may still do. Write counts and kill counts show whether a tween was
 * touched or told about its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenTestSupport.h"

using namespace engine;
using engine::testing::run;
using engine::testing::Tracked;

namespace {

class TweenManagerTest : public ::testing::Test {
  protected:
    TweenManager tweens;
    Tracked x;
    Tracked y;

    TweenHandle linear(Tracked& t, float end, float duration) {
        return tweens.to(t.get(), t.set(), end, duration).setEase(Ease::Linear);
    }
};

TEST_F(TweenManagerTest, KillByTargetAndIdStopOnlyTheirTweens) {
    int a = 0;
    int b = 0;
    int kills = 0;
    int completes = 0;
    linear(x, 10.0f, 1.0f).setTarget(&a).onKill([&] { ++kills; });
    linear(y, 10.0f, 1.0f).setTarget(&b).setId("bar");
    Tracked z;
    linear(z, 10.0f, 1.0f).setTarget(&a).onComplete([&] { ++completes; });
    run(tweens, 0.5f);

    EXPECT_EQ(tweens.killByTarget(nullptr), 0);
    // The second argument sends both tweens to their ends first, so x and z read 10 at half time
    // and z's onComplete is raised.
    EXPECT_EQ(tweens.killByTarget(&a, true), 2);  // completing on the way out
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(z.value, 10.0f);
    EXPECT_EQ(tweens.count(), 1u);
    EXPECT_EQ(tweens.killById("foo"), 0);
    EXPECT_EQ(tweens.killById("bar"), 1);
    EXPECT_FLOAT_EQ(y.value, 5.0f);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenManagerTest, PauseAndPlayByTarget) {
    int owner = 0;
    linear(x, 10.0f, 1.0f).setTarget(&owner);
    EXPECT_EQ(tweens.pauseByTarget(&owner), 1);
    // A paused tween is still held but does not count as tweening.
    EXPECT_FALSE(tweens.isTweening(&owner));
    run(tweens, 0.5f);
    EXPECT_EQ(x.value, 0.0f);
    tweens.playByTarget(&owner);
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);
}

TEST_F(TweenManagerTest, ATweenMayKillItselfFromItsOwnCallback) {
    int kills = 0;
    // The callback uses this variable, so it has to exist before the chain that assigns it.
    TweenHandle self;
    self = linear(x, 10.0f, 1.0f)
               .onUpdate([&] {
                   if (x.value >= 5.0f) self.kill();
               })
               .onKill([&] { ++kills; });
    // Steps are 1.25 each, so the fourth frame reaches 5 and the last four change nothing.
    run(tweens, 1.0f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(self.isAlive());
}

TEST_F(TweenManagerTest, CallbacksMayCreateAndKillOtherTweensWhileUpdating) {
    int owner = 0;
    TweenHandle later;
    linear(x, 10.0f, 0.25f).onComplete([&] {
        later = linear(y, 10.0f, 1.0f);  // starts on the next frame
        tweens.killByTarget(&owner);     // kills a tween further down the list
    });
    Tracked victim;
    linear(victim, 10.0f, 1.0f).setTarget(&owner);
    // Two frames: the first takes x and victim to 1.25, and in the second x completes and its
    // callback kills victim.
    run(tweens, 0.25f);
    EXPECT_EQ(y.writes, 0);
    EXPECT_FLOAT_EQ(victim.value, 1.25f);  // killed in the second frame before its turn came
    run(tweens, 0.5f);
    EXPECT_FLOAT_EQ(y.value, 5.0f);
    EXPECT_FLOAT_EQ(victim.value, 1.25f);
    EXPECT_TRUE(later.isAlive());
}

TEST_F(TweenManagerTest, KillAllFromInsideACallbackStopsEverything) {
    int kills = 0;
    linear(x, 10.0f, 1.0f).onUpdate([&] { tweens.killAll(); }).onKill([&] { ++kills; });
    linear(y, 10.0f, 1.0f).onKill([&] { ++kills; });
    // The kill comes in the first frame while x is updating, so y is dropped before its first
    // write, yet both hear onKill.
    run(tweens, 0.5f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(y.writes, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenManagerTest, RestartAndCompleteFromInsideCallbacks) {
    int completes = 0;
    TweenHandle again;
    again = linear(x, 10.0f, 0.5f).onComplete([&] {
        if (++completes < 3) again.restart();
    });
    // Three plays of 0.5 s fill 1.5 s of this run. The third completion does not restart, so the
    // tween is killed as usual.
    run(tweens, 2.0f);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(again.isAlive());

    int yCompletes = 0;
    TweenHandle rush;
    rush = linear(y, 10.0f, 1.0f).onUpdate([&] { rush.complete(); }).onComplete([&] { ++yCompletes; });
    run(tweens, 0.125f);
    EXPECT_EQ(y.value, 10.0f);
    EXPECT_EQ(yCompletes, 1);
}

TEST_F(TweenManagerTest, ACallbackCanReplaceItself) {
    // Re-pointing a callback from inside it must not destroy the code that is running.
    std::vector<int> seen;
    TweenHandle h;
    auto big = std::make_shared<std::vector<int>>(100, 7);
    h = linear(x, 10.0f, 1.0f).onUpdate([&, big] {
        seen.push_back(big->at(0));
        h.onUpdate([&] { seen.push_back(2); });
        // This reads the lambda's own capture after its replacement was installed, so the running
        // lambda must still be alive here.
        seen.push_back(static_cast<int>(big->size()));
    });
    // Two frames: the first runs the old callback to its end, the second the new one.
    run(tweens, 0.25f);
    EXPECT_EQ(seen, (std::vector<int>{7, 100, 2}));
}

TEST_F(TweenManagerTest, LinkedTweensDieSilentlyWithTheirOwner) {
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    linear(x, 10.0f, 1.0f)
        .link(std::weak_ptr<const void>(owner))
        .onComplete([&] { ++calls; })
        .onKill([&] { ++calls; })
        .onUpdate([&] { ++calls; });
    run(tweens, 0.5f);
    // onUpdate has already been counted, so the silence is measured from here and not from zero.
    const int writes = x.writes;
    const int callsBefore = calls;
    owner.reset();
    run(tweens, 1.0f);
    EXPECT_EQ(x.writes, writes);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenManagerTest, AnOwnerDestroyedByACallbackIsNotWrittenToAfterwards) {
    bool alive = true;
    // The link is a predicate here; it turns false in the first loop's callback, with three loops
    // of the same frame still to go.
    auto h = linear(x, 10.0f, 0.25f).setLoops(4).link([&] { return alive; }).onStepComplete([&] {
        alive = false;
    });
    tweens.update(1.0f, 1.0f);  // crosses every loop in one frame
    EXPECT_EQ(x.value, 10.0f);  // the end of the first loop, then nothing
    EXPECT_FALSE(h.isAlive());
}

TEST_F(TweenManagerTest, ASequenceWhosePartLostItsOwnerIsKilledSilently) {
    auto owner = std::make_shared<int>(0);
    int completes = 0;
    // Only the first part is linked, but losing its owner takes the unlinked second part and the
    // sequence's onComplete with it.
    tweens.sequence()
        .append(linear(x, 10.0f, 1.0f).link(std::weak_ptr<const void>(owner)))
        .append(linear(y, 10.0f, 1.0f))
        .onComplete([&] { ++completes; });
    run(tweens, 0.5f);
    owner.reset();
    run(tweens, 2.0f);
    EXPECT_FLOAT_EQ(x.value, 5.0f);
    EXPECT_EQ(y.writes, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(TweenHandle, DoesNothingOnceItsTweenOrManagerIsGone) {
    TweenHandle empty;
    empty.setDelay(1.0f).pause().kill();
    EXPECT_FALSE(empty.isAlive());

    TweenHandle h;
    SequenceHandle s;
    Tracked x;
    {
        TweenManager tweens;
        h = tweens.to(x.get(), x.set(), 1.0f, 1.0f);
        s = tweens.sequence().appendInterval(1.0f);
        EXPECT_TRUE(h.isAlive());
        EXPECT_TRUE(s);
    }
    // Each call on a handle whose manager is gone has to return quietly and let the chain go on;
    // FAIL would report a completion.
    h.setEase(Ease::InQuad).setLoops(3).onComplete([] { FAIL(); }).restart();
    h.complete();
    s.append(h).appendCallback([] {}).kill();
    EXPECT_FALSE(h.isAlive());
    EXPECT_FALSE(h.isPlaying());
    EXPECT_FALSE(s.isAlive());
    EXPECT_EQ(h.elapsed(), 0.0f);
}

}  // namespace

/*
 * Checks when the engine resumes coroutines and what ends them. A routine runs inside start() up
 * to its first wait and then continues in the frames that run() drives, until it returns, its
 * handle is stopped, or its owning component is disabled or destroyed. Routines report through raw
 * pointers to the tests' locals, which must live as long as the routine can be resumed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
Routine waitThenSet(double seconds, bool real, bool* flag) {
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    *flag = true;
}

Routine counter(int* n) {
    while (true) {
        ++*n;
        co_await NextFrame{};
    }
}

Routine child(std::vector<int>* order) {
    order->push_back(1);
    co_await NextFrame{};
    order->push_back(2);
}

Routine parent(std::vector<int>* order) {
    order->push_back(0);
    co_await child(order);
    order->push_back(3);
}
}  // namespace

TEST(Routines, ScaledWaitsFreezeAtTimeScaleZeroWhileRealOnesAdvance) {
    Engine engine;
    bool scaled = false, real = false;
    engine.routines().start(waitThenSet(0.5, false, &scaled));
    engine.routines().start(waitThenSet(0.5, true, &real));
    engine.time().setTimeScale(0.f);
    engine.run(60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    engine.time().setTimeScale(1.f);
    // None of the 0.5 s has passed at scale zero, so these 40 frames have to cover all of it.
    engine.run(40);
    EXPECT_TRUE(scaled);
}

TEST(Routines, StopByHandleAndOwnerDestructionStopRoutine) {
    Engine engine;
    int n = 0;
    auto h = engine.routines().start(counter(&n));
    EXPECT_EQ(n, 1) << "a routine runs up to its first wait when started";
    engine.run(3);
    EXPECT_EQ(n, 4);
    engine.routines().stop(h);
    engine.run(3);
    EXPECT_EQ(n, 4);

    int m = 0;
    Object* owner = Object::create("owner");
    struct Holder : Component {};
    auto* holder = owner->addComponent<Holder>();
    holder->startRoutine(counter(&m));
    engine.run(2);
    // This is 3: one run at the start and one for each of the two frames.
    const int before = m;
    owner->destroy();
    engine.run(3);
    EXPECT_EQ(m, before + 1) << "ran this frame, then stopped with its owner";
}

TEST(Routines, NestedRoutineResumesParentWhenDone) {
    Engine engine;
    std::vector<int> order;
    engine.routines().start(parent(&order));
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    // One frame is enough for both, because the child's end resumes the parent at once instead of
    // a frame later.
    engine.run(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST(Routines, DisablingComponentStopsItsRoutines) {
    Engine engine;
    struct Holder : Component {};
    int n = 0;
    auto* holder = Object::create("o")->addComponent<Holder>();
    holder->startRoutine(counter(&n));
    holder->setEnabled(false);
    engine.run(3);
    EXPECT_EQ(n, 1);
}

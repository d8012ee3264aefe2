/*
 * Pins down what a raise does when listeners are added or removed during it, when a listener's
 * owner has died, and when nobody listens. The lifetime passed to add() decides whether a later
 * raise still reaches the listener.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestLifetime.h"
#include "engine/core/Event.h"

using namespace engine;

TEST(Event, KeepsOrderAndSurvivesAddRemoveWhileRaising) {
    Event<int> e;
    std::vector<std::string> calls;
    Connection second;
    e.add(test::TestLifetime(), [&](int) {
        calls.push_back("a");
        e.remove(second);                                                    // removed before it is reached
        e.add(test::TestLifetime(), [&](int) { calls.push_back("late"); });  // joins from the next raise
    });
    second = e.add(test::TestLifetime(), [&](int) { calls.push_back("b"); });
    e.add(test::TestLifetime(), [&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c1"}));
    calls.clear();
    // The first listener adds another "late" on each raise, so this raise calls the one from
    // before and leaves the new one for later. It also removes the same connection again, which
    // must do no harm.
    e.invoke(2);
    EXPECT_EQ(calls[0], "a");
    EXPECT_EQ(calls[1], "c2");
    EXPECT_EQ(calls[2], "late");
}

TEST(Event, SkipsListenersWhoseOwnerIsGone) {
    Event<> e;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    e.add(std::weak_ptr<const void>(owner), [&] { ++calls; });
    e.invoke();
    owner.reset();
    e.invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.empty());
}

TEST(Event, RaisingWithoutListenersDoesNothing) {
    Event<int, float> e;
    e.invoke(1, 2.f);
    EXPECT_TRUE(e.empty());
}

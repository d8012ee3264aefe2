/*
 * Feeds made-up touches to the touch manager and checks which events come out and in what order.
 * The harness calls the manager directly, one call per frame with a fixed time step, and writes
 * each event to a journal that the tests compare. The last test goes through the engine component
 * instead, with injected input and the shared manager behind it. That manager is static, so the
 * test resets it before and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLifetime.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "input/TouchInputHandler.h"
#include "input/TouchManager.h"

using namespace BrannicTools::TouchInput;
using engine::Touch;
using engine::TouchPhase;

namespace {

// Drives a manager frame by frame and journals its events.
struct Harness {
    engine::Engine engine;
    TouchManager manager{TouchManagerSettings{}};
    std::vector<std::string> log;
    // Every frame lasts 0.02 s, so a test sets the length of a touch by the number of frames it
    // sends.
    float dt = 0.02f;

    // The handlers capture this, so a harness has to stay where it was built. A swipe is logged as
    // its direction number and its angle cut to a whole number, for instance "swipe1@90".
    explicit Harness(TouchManagerSettings s = {}) : manager(s) {
        manager.OnTouchDown.add(test::TestLifetime(), [this](const FingerTouch&) { log.push_back("down"); });
        manager.OnTouchUpNoDrag.add(test::TestLifetime(),
                                    [this](const FingerTouch&) { log.push_back("upNoDrag"); });
        manager.OnTap.add(test::TestLifetime(), [this](const FingerTouch&) { log.push_back("tap"); });
        manager.OnTouchUp.add(test::TestLifetime(), [this](const FingerTouch&) { log.push_back("up"); });
        manager.onSwipe.add(test::TestLifetime(), [this](const SwipeInfo& swipe) {
            log.push_back("swipe" + std::to_string(static_cast<int>(swipe.direction)) + "@" +
                          std::to_string(static_cast<int>(swipe.angle)));
        });
    }
    void frame(std::vector<Touch> touches) { manager.UpdateTouch(touches, dt, {}); }
};

// Finger 0 is the default, so a test names an id only when the id itself matters.
Touch t(TouchPhase phase, float x, float y, int id = 0) {
    Touch touch;
    touch.fingerId = id;
    touch.position = {x, y};
    touch.phase = phase;
    return touch;
}

}  // namespace

TEST(TouchManager, QuickTouchRaisesEventsInOrderAndOneShotsOnce) {
    Harness h;
    int nextDown = 0, nextTap = 0;
    h.manager.OnNextDown.add(test::TestLifetime(), [&](const FingerTouch&) {
        ++nextDown;
        h.log.push_back("nextDown");
    });
    h.manager.OnNextTap.add(test::TestLifetime(), [&](const FingerTouch&) {
        ++nextTap;
        h.log.push_back("nextTap");
    });
    h.frame({t(TouchPhase::Began, 100, 100)});
    h.frame({t(TouchPhase::Stationary, 100, 100)});
    h.frame({t(TouchPhase::Ended, 100, 100)});
    // The one-shot for the press follows right after "down", but the one for the tap comes last,
    // after "up" and not next to "tap".
    EXPECT_EQ(h.log, (std::vector<std::string>{"down", "nextDown", "upNoDrag", "tap", "up", "nextTap"}));
    // The second touch checks the one-shots: nobody removed their handlers, yet both counters must
    // stay at 1.
    h.log.clear();
    h.frame({t(TouchPhase::Began, 100, 100)});
    h.frame({t(TouchPhase::Ended, 100, 100)});
    EXPECT_EQ(nextDown, 1);
    EXPECT_EQ(nextTap, 1);
}

TEST(TouchManager, LongHoldIsNoTap) {
    Harness h;
    h.frame({t(TouchPhase::Began, 100, 100)});
    for (int i = 0; i < 10; ++i) h.frame({t(TouchPhase::Stationary, 100, 100)});  // 0.2 s
    h.frame({t(TouchPhase::Ended, 100, 100)});
    // The finger never moved, so "upNoDrag" is still raised. Only the tap is lost, because the
    // touch lasted about 0.2 s instead of the few frames of the quick one.
    EXPECT_EQ(h.log, (std::vector<std::string>{"down", "upNoDrag", "up"}));
}

TEST(TouchManager, SwipeNeedsLengthAndTime) {
    {
        Harness h;
        // The default zone is the whole 540-pixel-wide screen.
        h.frame({t(TouchPhase::Began, 10, 500)});
        h.frame({t(TouchPhase::Moved, 300, 500)});
        h.frame({t(TouchPhase::Moved, 520, 500)});
        // The release keeps the record's last held position.
        h.frame({t(TouchPhase::Ended, 530, 500)});
        // A level move to the right, from x = 10 to 520, is reported as direction 1 with an angle
        // of 90.
        EXPECT_EQ(h.log.back(), "swipe1@90");
    }
    {
        Harness h;
        h.frame({t(TouchPhase::Began, 10, 500)});
        // Sixty frames of 0.02 s make 1.2 s. The last move reaches x = 10 + 59 * 8.6 = 517.4,
        // almost as far as in the quick case, so time is what separates the two.
        for (int i = 0; i < 60; ++i) h.frame({t(TouchPhase::Moved, 10.f + i * 8.6f, 500)});  // 1.2 s
        h.frame({t(TouchPhase::Ended, 530, 500)});
        EXPECT_EQ(h.log.back(), "up") << "the swipe timer cancelled the record";
    }
}

TEST(TouchManager, FingerOutsideTableAndInverseZoneAreIgnored) {
    {
        Harness h;
        // The same press and release would raise events for finger 0. With the default settings,
        // finger 1 is not followed.
        h.frame({t(TouchPhase::Began, 10, 10, 1)});
        h.frame({t(TouchPhase::Ended, 10, 10, 1)});
        EXPECT_TRUE(h.log.empty());
    }
    {
        TouchManagerSettings s;
        // The default zone covers the whole screen, so inverting it leaves no place where a touch
        // counts.
        s.touchZoneInverse = true;
        Harness h(s);
        h.frame({t(TouchPhase::Began, 10, 10)});
        h.frame({t(TouchPhase::Ended, 10, 10)});
        EXPECT_TRUE(h.log.empty());
    }
}

TEST(TouchInputHandler, InactiveInputRaisesNothingAndALateFingerIsSeenAsNewTouch) {
    engine::Engine e;
    engine::TouchInput input;
    e.services().provide(&input);
    // The manager is shared by the whole process, so handlers and touches left by earlier code are
    // dropped before this test subscribes.
    TouchInputHandler::ResetManager();
    auto* handler = e.createObject("Touch")->addComponent<TouchInputHandler>();
    std::vector<std::string> log;
    TouchInputHandler::TOUCH_MANAGER().OnTouchDown.add(test::TestLifetime(),
                                                       [&](const FingerTouch&) { log.push_back("down"); });
    TouchInputHandler::TOUCH_MANAGER().OnTouchHeld.add(test::TestLifetime(),
                                                       [&](const FingerTouch&) { log.push_back("held"); });
    // Begins the input frame ahead of the components' update, so the handler sees the touches
    // injected just before e.frame().
    e.beforeUpdate.add(test::TestLifetime(), [&] { input.beginFrame(); });

    input.injectDown(0, {50, 50});
    e.frame(0.02f);
    input.injectMove(0, {60, 50});
    e.frame(0.02f);
    EXPECT_TRUE(log.empty());
    handler->SetActive(true);
    // Only a move is injected after activation. The press happened while the handler was inactive,
    // yet the manager must still report "down" first, followed by "held" in the same frame.
    input.injectMove(0, {70, 50});
    e.frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "held"}));
    // The handlers refer to the local log, which is about to go out of scope, while the static
    // manager lives on.
    TouchInputHandler::ResetManager();
}

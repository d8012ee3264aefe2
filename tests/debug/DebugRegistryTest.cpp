/*
 * Checks the debug menu's data without drawing it, and the touch routing an overlay relies on. A
 * registry lists pages for as long as their owners live; a page holds widgets whose Press() hands
 * the current number, choice or toggle state to a callback. The touch test then shows fingers
 * being sorted into two lists, one for the game and one for the overlay, when a frame begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "debug/DebugPage.h"
#include "debug/DebugRegistry.h"
#include "engine/input/TouchInput.h"

namespace BrannicTools::Debug {
namespace {

TEST(DebugRegistry, PagesGoWithTheirOwnersAndATitleIsShownOnce) {
    DebugRegistry registry;
    auto owner = std::make_shared<int>(0);
    auto other = std::make_shared<int>(1);
    registry.Add("Ads", owner);
    registry.Add("Game", other);
    // The new page replaces the one with the same title and goes to the end of the list, so Game
    // moves to index 0 and Ads to index 1.
    auto again = registry.Add("Ads", owner);  // a service that started again
    ASSERT_EQ(registry.Pages().size(), 2u);
    EXPECT_EQ(registry.Pages()[1], again);
    // The registry does not keep owners alive: dropping the last reference is enough for the page
    // to be missing at the next read.
    other.reset();
    ASSERT_EQ(registry.Pages().size(), 1u);
    EXPECT_EQ(registry.Pages()[0]->Title(), "Ads");
    EXPECT_EQ(registry.Find("Game"), nullptr);
    // Without a running engine there is no registry to join.
    EXPECT_EQ(DebugRegistry::Register("Stats", owner), nullptr);
}

TEST(DebugRegistry, WidgetsRunTheirActionsWithTheNumbersKeptInRange) {
    DebugPage page("Game");
    int level = -1, family = -1, xp = -1;
    bool noAds = false;
    page.AddNumber("Go to level", 3, 0, 10, [&](int n) { level = n; });
    page.AddChoice("Add XP", {"Fire", "Water"}, 5, 1, 100, [&](int f, int n) {
        family = f;
        xp = n;
    });
    page.AddToggle(
        "No-ads mode", [&] { return noAds; }, [&](bool on) { noAds = on; });
    page.AddText("Status", [] { return std::string("fine"); });

    DebugWidget* go = page.Find("Go to level");
    ASSERT_TRUE(go);
    // The field accepts any number; the range 0 to 10 is applied on the way to the action, which
    // receives 10.
    go->number = 99;  // typed past the end
    EXPECT_TRUE(go->Press());
    EXPECT_EQ(level, 10);
    DebugWidget* add = page.Find("Add XP");
    // Both values are out of range: with two choices index 7 becomes the last one, 1, and the
    // number 0 becomes the minimum, 1.
    add->picked = 7;
    add->number = 0;
    EXPECT_TRUE(add->Press());
    EXPECT_EQ(family, 1);
    EXPECT_EQ(xp, 1);
    // A toggle reads its state when pressed and passes on the opposite, here false to true.
    EXPECT_TRUE(page.Find("No-ads mode")->Press());
    EXPECT_TRUE(noAds);
    // A text widget has no action to run, so Press() reports false.
    EXPECT_FALSE(page.Find("Status")->Press());
    EXPECT_EQ(page.Find("Nothing"), nullptr);
}

// A finger claimed by an overlay is the overlay's from its press to its release, wherever it moves.
TEST(TouchCapture, AClaimedFingerNeverReachesTheGame) {
    engine::TouchInput touch;
    // Claims presses left of x = 50, so finger 0 at 10 goes to the overlay and finger 1 at 200 to
    // the game.
    touch.setCaptureQuery([](glm::vec2 p) { return p.x < 50.f; });
    touch.injectDown(0, {10.f, 10.f});
    touch.injectDown(1, {200.f, 10.f});
    touch.beginFrame();
    ASSERT_EQ(touch.touches().size(), 1u);
    EXPECT_EQ(touch.touches()[0].fingerId, 1);
    ASSERT_EQ(touch.capturedTouches().size(), 1u);
    EXPECT_EQ(touch.capturedTouches()[0].fingerId, 0);

    touch.injectMove(0, {300.f, 10.f});  // dragged off the overlay: still the overlay's
    touch.beginFrame();
    EXPECT_EQ(touch.touches().size(), 1u);
    EXPECT_EQ(touch.capturedTouches().size(), 1u);
    touch.injectUp(0, {300.f, 10.f});
    touch.beginFrame();
    // A lifted finger stays listed for the frame of its release, so the overlay gets to see the
    // Ended phase.
    ASSERT_EQ(touch.capturedTouches().size(), 1u);
    EXPECT_EQ(touch.capturedTouches()[0].phase, engine::TouchPhase::Ended);

    touch.setCaptureQuery(nullptr);
    touch.injectDown(0, {10.f, 10.f});
    touch.beginFrame();
    touch.beginFrame();
    // Finger 1 has been down since the start, and finger 0, pressed anew with no query set, now
    // reaches the game too.
    EXPECT_EQ(touch.touches().size(), 2u);
    EXPECT_TRUE(touch.capturedTouches().empty());
}

}  // namespace
}  // namespace BrannicTools::Debug

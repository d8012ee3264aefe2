/*
 * Checks the show and hide life of one screen menu: which state each call leads to, when hooks,
 * events and callbacks run, and what the body's alpha reads on the way. The fixture registers the
 * template, starts a manager for it and records hooks and events in one shared list, so tests can
 * compare their order. Transitions advance as frames are run, so a test makes a call, checks the
 * immediate result, runs frames and checks again. A table crosses four starting states with six
 * calls; the later tests cover ordering, interruption, default transitions and invisible mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/transitions/Fade.h"

using namespace BrannicTools::Menus;
using menus_test::ScreenA;
using States = Menu::States;

namespace {

// Lasts 0.25 s, which is 16 frames of 1/64 s, so eight frames reach the half-way alpha.
std::shared_ptr<Transitions::Fade> fade(float from, float to) {
    auto t = std::make_shared<Transitions::Fade>();
    t->_duration = 0.25f;
    t->_fromAlpha = from;
    t->_toAlpha = to;
    return t;
}

// One screen whose shows fade in and hides fade out over a quarter of a second (16 frames).
class MenuStates : public menus_test::MenuTestScene {
  protected:
    MenuStates() {
        // The template has to be registered before the manager that names it starts. The lambda
        // runs for each menu built from the template, so each one gets its own pair of fades.
        addMenuTemplate<ScreenA>("ScreenA", [](ScreenA& m) {
            m.basics.TransitionIn = fade(0.f, 1.f);
            m.basics.TransitionOut = fade(1.f, 0.f);
        });
        manager = makeManager([](MenuManager& m) { m._menusPrefabs = {"ScreenA"}; });
        // No frame has run since the manager became active, so the screen has to be obtainable
        // straight away. Its events are journalled only from here on, while its hooks write to the
        // journal from the start.
        menu = ScreenA::Instance();
        journalEvents(*menu);
    }

    float alpha() const { return menu->basics.Body->CanvasGroup()->alpha(); }

    // Takes the menu from its initial Hidden state to a starting state through its own public
    // calls, so it belongs at the start of a test. Hidden and NotInit make no call: the menu is
    // already Hidden, and no table row starts from NotInit.
    void bringTo(States state) {
        switch (state) {
            case States::Hidden:
                break;
            case States::Show:
                menu->Show();
                break;
            case States::Shown:
                menu->ShowImmediately();
                break;
            case States::Hide:
                // Hiding a hidden menu starts no transition, so the screen is shown at once first
                // and the fade out begins from there.
                menu->ShowImmediately();
                menu->Hide();
                break;
            case States::NotInit:
                break;
        }
        frames(4);  // a running transition is a quarter of the way through
        // Drops what the setup itself wrote, so the journal holds only what the call under test
        // causes.
        entries.clear();
    }

    MenuManager* manager = nullptr;
    ScreenA* menu = nullptr;
};

enum class Call { Show, ShowWithCallback, ShowImmediately, Hide, HideWithCallback, HideImmediately };

// One expectation: make the call in state from, check at once, then check again when all
// transitions have had time to end.
struct Row {
    States from;
    Call call;
    States rightAfter;
    int callbacksRightAfter;  // -1: the call takes no callback
    States settled;
    // Counts are running totals, not increments. From Hidden, ShowWithCallback goes 0 then 1, as
    // the callback waits for the fade; from Shown it is 1 then 1, which also catches a second run
    // of the callback.
    int callbacksSettled;
};

// Readable state names for failure messages; the fallback after the switch covers a value outside
// the enum.
const char* name(States s) {
    switch (s) {
        case States::NotInit:
            return "NotInit";
        case States::Hidden:
            return "Hidden";
        case States::Hide:
            return "Hide";
        case States::Shown:
            return "Shown";
        case States::Show:
            return "Show";
    }
    return "?";
}

// Four blocks of six rows, one block per starting state, with the calls in the order of the Call
// enum. Row 7 is therefore in the second block (7 / 6 = 1, Show) and its second call (7 % 6 = 1,
// ShowWithCallback). Repeating the call already in progress does not restart it, and the new
// callback is lost; an opposite call takes over and its callback runs when it ends.
std::vector<Row> stateTable() {
    using S = States;
    return {
        {S::Hidden, Call::Show, S::Show, -1, S::Shown, -1},
        {S::Hidden, Call::ShowWithCallback, S::Show, 0, S::Shown, 1},
        {S::Hidden, Call::ShowImmediately, S::Shown, 1, S::Shown, 1},
        {S::Hidden, Call::Hide, S::Hidden, -1, S::Hidden, -1},
        {S::Hidden, Call::HideWithCallback, S::Hidden, 1, S::Hidden, 1},
        {S::Hidden, Call::HideImmediately, S::Hidden, 1, S::Hidden, 1},
        {S::Show, Call::Show, S::Show, -1, S::Shown, -1},
        {S::Show, Call::ShowWithCallback, S::Show, 0, S::Shown, 0},  // dropped
        {S::Show, Call::ShowImmediately, S::Shown, 1, S::Shown, 1},
        {S::Show, Call::Hide, S::Hide, -1, S::Hidden, -1},
        {S::Show, Call::HideWithCallback, S::Hide, 0, S::Hidden, 1},
        {S::Show, Call::HideImmediately, S::Hidden, 1, S::Hidden, 1},
        {S::Shown, Call::Show, S::Shown, -1, S::Shown, -1},
        {S::Shown, Call::ShowWithCallback, S::Shown, 1, S::Shown, 1},
        {S::Shown, Call::ShowImmediately, S::Shown, 1, S::Shown, 1},
        {S::Shown, Call::Hide, S::Hide, -1, S::Hidden, -1},
        {S::Shown, Call::HideWithCallback, S::Hide, 0, S::Hidden, 1},
        {S::Shown, Call::HideImmediately, S::Hidden, 1, S::Hidden, 1},
        {S::Hide, Call::Show, S::Show, -1, S::Shown, -1},
        {S::Hide, Call::ShowWithCallback, S::Show, 0, S::Shown, 1},
        {S::Hide, Call::ShowImmediately, S::Shown, 1, S::Shown, 1},
        {S::Hide, Call::Hide, S::Hide, -1, S::Hidden, -1},
        {S::Hide, Call::HideWithCallback, S::Hide, 0, S::Hidden, 0},  // dropped
        {S::Hide, Call::HideImmediately, S::Hidden, 1, S::Hidden, 1},
    };
}

// The parameter is a row index, and each row runs as a test of its own with a fresh engine,
// manager and menu, so no state leaks between rows.
class StateTable : public MenuStates, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(StateTable, EveryCallFromEveryStateEndsWhereTheTableSays) {
    const Row row = stateTable()[static_cast<std::size_t>(GetParam())];
    bringTo(row.from);
    // Stops here if the setup missed its state, since the remaining checks would then describe
    // another row.
    ASSERT_EQ(menu->State(), row.from);
    int callbacks = 0;
    const auto callback = [&callbacks] { ++callbacks; };
    switch (row.call) {
        case Call::Show:
            menu->Show();
            break;
        case Call::ShowWithCallback:
            // The three-argument form is needed for a callback at the end of the show. Passing a
            // single callback to Show stores it for the next hide instead.
            menu->Show(callback, false, nullptr);
            break;
        case Call::ShowImmediately:
            menu->ShowImmediately(callback);
            break;
        case Call::Hide:
            menu->Hide();
            break;
        case Call::HideWithCallback:
            menu->Hide(callback);
            break;
        case Call::HideImmediately:
            menu->HideImmediately(callback);
            break;
    }
    // The number printed is the row index in the table, not the value of the Call.
    const std::string where = std::string("from ") + name(row.from) + ", call " + std::to_string(GetParam());
    EXPECT_EQ(menu->State(), row.rightAfter) << where;
    if (row.callbacksRightAfter >= 0) {
        EXPECT_EQ(callbacks, row.callbacksRightAfter) << where;
    }
    // One second is 64 frames, four times the length of a fade, so a transition started by the
    // call has ended well before this.
    seconds(1.f);
    EXPECT_EQ(menu->State(), row.settled) << where;
    if (row.callbacksSettled >= 0) {
        EXPECT_EQ(callbacks, row.callbacksSettled) << where;
    }
    EXPECT_EQ(menu->object().activeSelf(), row.settled == States::Shown) << where;
    // A settled menu rests fully visible, whichever way it got there (a hide resets the body for the next
    // show).
    EXPECT_FLOAT_EQ(alpha(), 1.f) << where;
}

// The upper bound is exclusive, so this covers rows 0 to 23. It has to change together with the
// number of rows in stateTable, which is indexed without a bounds check.
INSTANTIATE_TEST_SUITE_P(ShowAndHide, StateTable, ::testing::Range(0, 24));

TEST_F(MenuStates, ARegisteredMenuStartsHiddenAndInactiveAndPassesNoStateTestBeforeThat) {
    EXPECT_EQ(menu->State(), States::Hidden);
    EXPECT_FALSE(menu->object().activeSelf());
    EXPECT_FALSE(menu->IsDisplayed());
    EXPECT_TRUE(menu->IsHiddenOrAlmost());
    EXPECT_EQ(menu->ID(), "ScreenA");
    EXPECT_EQ(menu->object().name(), "ScreenA");
    EXPECT_EQ(menu->object().parent(), &manager->object());
}

// The show callback and the end hooks arrive only with the last of the 16 frames, while the start
// hook, the start event, the activation and alpha 0 are all in place before Show returns. At each
// stage the hook comes before the event of the same name.
TEST_F(MenuStates, AnAnimatedShowRunsItsHooksAndEventsInOrderAndEndsOnTheUnscaledClock) {
    engine.time().setTimeScale(0.f);  // paused game: menus still animate
    int shown = 0;
    menu->Show([&shown] { ++shown; }, false, nullptr);
    EXPECT_TRUE(menu->object().activeSelf());
    EXPECT_EQ(entries, (std::vector<std::string>{"ScreenA.OnShowStart", "ScreenA.event.OnShowStart"}));
    EXPECT_FLOAT_EQ(alpha(), 0.f);
    frames(8);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(menu->State(), States::Show);
    frames(8);
    EXPECT_EQ(menu->State(), States::Shown);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(entries, (std::vector<std::string>{"ScreenA.OnShowStart", "ScreenA.event.OnShowStart",
                                                 "ScreenA.OnShowEnd", "ScreenA.event.OnShowEnd"}));

    entries.clear();
    menu->Show();
    menu->Show([] {});
    EXPECT_TRUE(entries.empty()) << "showing a shown menu runs no hook";
}

// Interrupting at alpha 0.5 tells a restart from a continuation: the new show begins at 0, not at
// the 0.5 the hide had reached.
TEST_F(MenuStates, AShowDuringARunningHideCancelsTheHideWhoseEndNeverRuns) {
    menu->ShowImmediately();
    int hidden = 0;
    menu->Hide([&hidden] { ++hidden; });
    frames(8);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
    entries.clear();

    menu->Show();
    EXPECT_FLOAT_EQ(alpha(), 0.f) << "the show starts from its own start values";
    seconds(1.f);
    EXPECT_EQ(menu->State(), States::Shown);
    EXPECT_TRUE(menu->object().activeSelf()) << "the hide's deactivation never ran";
    EXPECT_EQ(hidden, 0);
    EXPECT_FLOAT_EQ(alpha(), 1.f);
    // The search text matches both the hook and the event entry, so neither may appear.
    for (const std::string& e : entries) EXPECT_EQ(e.find("OnHideEnd"), std::string::npos) << e;
}

// A callback given alone to Show is kept until the menu hides, and runs ahead of OnHideStart. An
// immediate hide deactivates the object before calling it, hence "active 0"; an animated hide has
// only changed the state by then.
TEST_F(MenuStates, TheStoredHideCallbackRunsOnceWhenTheMenuNextStartsHiding) {
    menu->Show([this] { menus_test::note("onHide, active " + std::to_string(menu->object().activeSelf())); });
    seconds(0.5f);
    entries.clear();
    menu->HideImmediately();
    EXPECT_EQ(entries[0], "onHide, active 0") << "after the menu became inactive";
    EXPECT_EQ(entries[1], "ScreenA.OnHideStart");

    menu->Show(
        [this] { menus_test::note("onHide in state " + std::to_string(static_cast<int>(menu->State()))); });
    seconds(0.5f);
    entries.clear();
    menu->Hide();
    EXPECT_EQ(entries[0], "onHide in state 2") << "the state is already Hide";
    EXPECT_EQ(entries[1], "ScreenA.OnHideStart");
    seconds(0.5f);
    // This show passes no callback, so if the earlier one had been kept after use, it would appear
    // first in the journal again.
    menu->ShowImmediately();
    entries.clear();
    menu->HideImmediately();
    EXPECT_EQ(entries.front(), "ScreenA.OnHideStart") << "a second hide does not run it again";
}

// The callback records the alpha it sees. Reading 1.000000 rather than 0 shows that the body was
// reset before the callback, which comes after the end hook and event.
TEST_F(MenuStates, AnAnimatedHideEndsInactiveWithItsBodyResetAndThenRunsHooksAndCallback) {
    menu->ShowImmediately();
    entries.clear();
    menu->Hide([this] { menus_test::note("callback, alpha " + std::to_string(alpha())); });
    EXPECT_TRUE(menu->object().activeSelf()) << "still visible while it fades";
    seconds(0.25f);
    EXPECT_FALSE(menu->object().activeSelf());
    EXPECT_EQ(entries, (std::vector<std::string>{"ScreenA.OnHideStart", "ScreenA.event.OnHideStart",
                                                 "ScreenA.OnHideEnd", "ScreenA.event.OnHideEnd",
                                                 "callback, alpha 1.000000"}));
}

// With no transition on the menu or the manager, the whole sequence finishes inside the Show call,
// without a frame. The callback here comes before OnShowEnd, whereas an animated hide calls its
// own after OnHideEnd.
TEST_F(MenuStates, WithoutAnyTransitionShowAndHideAreImmediate) {
    menu->basics.TransitionIn = nullptr;
    menu->basics.TransitionOut = nullptr;
    menu->Show([] { menus_test::note("callback"); }, false, nullptr);
    EXPECT_EQ(menu->State(), States::Shown);
    EXPECT_EQ(entries,
              (std::vector<std::string>{"ScreenA.OnShowStart", "ScreenA.event.OnShowStart", "callback",
                                        "ScreenA.OnShowEnd", "ScreenA.event.OnShowEnd"}));
    menu->Hide();
    EXPECT_EQ(menu->State(), States::Hidden);
    EXPECT_FALSE(menu->object().activeSelf());

    // The manager's defaults stand in for missing transitions.
    manager->_defaultTransitionIn = fade(0.f, 1.f);
    menu->Show();
    EXPECT_EQ(menu->State(), States::Show);
}

// Needs both an override group and the invisible list flag: with the group alone, the first switch
// leaves alpha at 1. The mode is turned off before the flag is added, so the second switch starts
// afresh.
TEST_F(MenuStates, InvisibleModeClearsTheOverrideGroupOfMenusInTheInvisibleList) {
    auto* group = menu->basics.Body->CanvasGroup();
    menu->basics.OverrideCanvasGroup = group;
    manager->SetInvisibleMode(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f) << "not in the invisible list";
    manager->SetInvisibleMode(false);

    menu->object().addComponent<MenuVisibility>()->InInvisibleList = true;
    EXPECT_TRUE(menu->InInvisibleList());
    manager->SetInvisibleMode(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(manager->InInvisibleModeMenus().size(), 1u);
    manager->SetInvisibleMode(false);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

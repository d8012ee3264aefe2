/*
 * Steps an engine in fixed frames and checks the overlays that cover the game: the transitioner's
 * fade or mask, the splash picture and the loading bar. The tests build the objects by hand, link
 * the components, then run a number of frames chosen to stop just before or just after a delay or
 * animation ends. Callbacks write to counters or a journal, which shows both whether they ran and
 * in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLifetime.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/SplashScreen.h"
#include "framework/Transitioner.h"
#include "framework/UiFader.h"
#include "framework/UiSizeAnimator.h"

namespace BrannicFramework {
namespace {

// The frame counts below convert through this step: 15 frames are a quarter second, 30 the half
// second of one cover animation, 60 a full second.
constexpr float kDt = 1.f / 60.f;

class OverlaysTest : public ::testing::Test {
  protected:
    OverlaysTest() {
        _engine.scenes().createScene("Start");
        _engine.frame(kDt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.frame(kDt);
    }

    // A transitioner with both covers, as the start scene authors it.
    Transitioner* MakeTransitioner(Transitioner::EMode mode, bool startClosed) {
        engine::Object* root = engine::Object::create("Transitioner");
        // The tree is put together while inactive and activated last, so that the transitioner
        // comes to life with its mode, start state and covers already in place.
        root->setActive(false);
        auto* transitioner = root->addComponent<Transitioner>();
        transitioner->_mode = mode;
        transitioner->_startClosed = startClosed;
        engine::Object* fade = engine::Object::create("Fader", root);
        fader = fade->addComponent<UiFader>();
        fader->Setup(fade->addComponent<engine::CanvasGroup>(), fade->addComponent<engine::Image>(),
                     transitioner->_color, 0.5f, 0.5f);
        engine::Object* mask = engine::Object::create("Mask", root);
        sizer = mask->addComponent<UiSizeAnimator>();
        sizer->Setup(mask->addComponent<engine::RectTransform>(), nullptr, nullptr, "", transitioner->_color,
                     {1000.f, 2000.f}, 0.5f, 0.5f);
        group = root->addComponent<engine::CanvasGroup>();
        transitioner->Setup(group, fader, sizer);
        root->setActive(true);
        return transitioner;
    }

    engine::Engine _engine;
    UiFader* fader = nullptr;
    UiSizeAnimator* sizer = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(OverlaysTest, TransitionerStartsCoveredAndUncoversAfterItsDelay) {
    Transitioner* transitioner = MakeTransitioner(Transitioner::EMode::ColorFade, true);
    Frames(1);
    EXPECT_EQ(Transitioner::Instance(), transitioner);
    EXPECT_EQ(fader->Alpha(), 1.f);
    EXPECT_TRUE(transitioner->IsBlockingInput());
    // With the frame before it this makes 26 frames, about 0.43 seconds, and the cover has not
    // moved yet. The 40 after it bring the total to 66, or 1.1 seconds; less the half-second
    // opening, that leaves at most about 0.6 for the delay.
    Frames(25);  // still within the start delay
    EXPECT_EQ(fader->Alpha(), 1.f);
    Frames(40);  // delay and open done
    EXPECT_FALSE(transitioner->IsBlockingInput());
    EXPECT_FALSE(fader->object().activeSelf());
}

TEST_F(OverlaysTest, CloseThenOpenCallsBackWhenCoveredAndWhenUncoveredBlockingInputBetween) {
    Transitioner* transitioner = MakeTransitioner(Transitioner::EMode::ColorFade, false);
    Frames(1);
    std::vector<std::string> journal;
    transitioner->OnClosed.add(test::TestLifetime(), [&] { journal.push_back("closed event"); });
    transitioner->Close([&] {
        journal.push_back("A");
        EXPECT_EQ(fader->Alpha(), 1.f);
        // Open is requested from inside the close callback, so the transitioner has to accept a
        // new transition while it is still reporting the end of the last one. The closed event
        // still follows A.
        transitioner->Open([&] { journal.push_back("B"); });
    });
    EXPECT_TRUE(transitioner->IsBlockingInput());
    Frames(15);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 1e-4f) << "linear curve, a quarter second into a half-second fade";
    // 35 frames, about 0.58 seconds, are past the half-second close but not past the opening that
    // began after it, so B is still due and input stays blocked. The next 40 complete the opening.
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "closed event"}));
    EXPECT_TRUE(transitioner->IsBlockingInput());
    Frames(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "closed event", "B"}));
    EXPECT_FALSE(transitioner->IsBlockingInput());
    EXPECT_EQ(group->alpha(), 0.f);
}

TEST_F(OverlaysTest, ASecondCloseRestartsAndReplacesTheFirstCallback) {
    Transitioner* transitioner = MakeTransitioner(Transitioner::EMode::SpriteMask, false);
    Frames(1);
    int first = 0, second = 0;
    transitioner->Close([&] { ++first; });
    Frames(10);
    // This lands 10 frames, a third of the way, into the first close. The mask shrinks from full
    // size to zero, so a restart shows as a jump back to 1000 by 2000; the 40 frames that follow
    // are enough for a whole new close.
    transitioner->Close([&] { ++second; });
    EXPECT_EQ(sizer->Size(), glm::vec2(1000.f, 2000.f)) << "restarted from the full size";
    Frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(sizer->Size(), glm::vec2(0.f));
    EXPECT_FALSE(fader->object().activeSelf()) << "only the mode's child is active";
}

TEST_F(OverlaysTest, SplashWaitsItsDurationOnlyWhereThePlatformShowsIt) {
    engine::Object* root = engine::Object::create("Splash");
    auto* splash = root->addComponent<SplashScreen>();
    engine::Object* picture = engine::Object::create("Picture", root);
    picture->setActive(false);
    splash->SetSplash(picture);
    Frames(1);

    int ends = 0;
    // The return value tells whether a splash instance exists, not whether a picture was shown:
    // here it is true although the callback has already run within the call.
    EXPECT_TRUE(SplashScreen::ShowIfExists([&] { ++ends; }));
    EXPECT_EQ(ends, 1) << "no splash on this platform: at once";

    splash->EnableSplashScreen(true);
    splash->Show([&] { ++ends; });
    EXPECT_TRUE(picture->activeSelf());
    // 55 frames are about 0.92 seconds and 65 about 1.08, so the two checks bracket a duration of
    // one second.
    Frames(55);
    EXPECT_EQ(ends, 1);
    Frames(10);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(picture->activeSelf());

    SplashScreen::Dispose();
    // One frame is left for the disposal to take effect before the instance is expected to be
    // gone.
    Frames(1);
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_FALSE(SplashScreen::ShowIfExists([&] { ++ends; }));
}

TEST_F(OverlaysTest, LoadingScreenShownTwiceKeepsItsBar) {
    engine::Object* root = engine::Object::create("Loading");
    auto* screen = root->addComponent<SceneLoadingScreen>();
    auto* bar = root->addComponent<engine::Image>();
    screen->SetLinks(root->addComponent<engine::CanvasGroup>(), bar, nullptr);
    Frames(1);
    // Hiding first makes the next Show a real change from hidden to shown, which starts the bar at
    // 0. The second Show finds the screen already up and must leave the 0.4 alone.
    screen->Hide();
    screen->Show();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->Progress(), 0.f);
    screen->UpdateProgress(0.4f);
    screen->Show();
    EXPECT_EQ(screen->Progress(), 0.4f);
    screen->Hide();
    EXPECT_FALSE(screen->IsShown());
}

}  // namespace
}  // namespace BrannicFramework

/*
 * Steps a small state machine of keyframe clips over a UI panel and checks both what the clips
 * write to the scene and what the machine reports. The fixture's constructor builds the clips, the
 * controller and the scene objects; the tests then set parameters and advance time, mostly through
 * update() and once through the frame loop. Its listeners append to one shared log, so the order
 * of the entries is the order in which states were entered and finished and events fired. The last
 * test covers the separate clip player, which plays a clip by name without a controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLifetime.h"
#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;
using Condition = AnimatorController::Condition;

namespace {

// A panel that idles (a looping pulse), opens on a trigger (slides in over 0.5 s, then goes back to idle at
// its end), and hides from any state when "visible" goes false.
class AnimatorTest : public ui_test::UiTestScene {
  protected:
    AnimatorTest() {
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        // The first argument is a path from the animated object: empty means the panel itself, and
        // "Icon" further down means its child of that name. Renaming the icon would leave that
        // curve without its target.
        idle->addCurve("", AnimatedProperty::LocalScale, AnimationCurve::linear(0.f, 1.f, 1.f, 1.2f));
        auto open = std::make_shared<AnimationClip>("Open");
        open->addCurve("", AnimatedProperty::AnchoredPositionX,
                       AnimationCurve::linear(0.f, -400.f, 0.5f, 0.f));
        open->addCurve("Icon", AnimatedProperty::ColorA, AnimationCurve::linear(0.f, 0.f, 0.5f, 1.f));
        open->addEvent(0.25f, "halfway");
        auto hidden = std::make_shared<AnimationClip>("Hidden");
        hidden->addCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::constant(0.f, 0.1f, 0.f));

        auto controller = std::make_shared<AnimatorController>();
        controller->addState("Idle", idle);
        controller->addState("Open", open);
        controller->addState("Hidden", hidden);
        controller->addParameter("open", AnimatorParameterType::Trigger);
        controller->addParameter("visible", AnimatorParameterType::Bool, 1.f);
        controller->addParameter("mood", AnimatorParameterType::Float);
        controller->addTransition("Idle", "Open", {{Condition::Mode::If, "open"}});
        // With no conditions, the exit time alone releases Open: 1.0 in normalized time, which is
        // 0.5 s after entering it.
        controller->addTransition("Open", "Idle", {}, true, 1.f);
        // An empty source name makes this a transition from any state.
        controller->addTransition("", "Hidden", {{Condition::Mode::IfNot, "visible"}});
        controller->addTransition(
            "Hidden", "Idle", {{Condition::Mode::If, "visible"}, {Condition::Mode::Greater, "mood", 0.5f}});

        canvas = pixelCanvas();
        panel = UiBuilder::rect("Panel", &canvas->object(), {0, 0}, {300, 300});
        panel->object().addComponent<CanvasGroup>();
        icon = UiBuilder::image("Icon", &panel->object(), Color::white(), {50, 50});
        animator = panel->object().addComponent<Animator>();
        animator->setController(controller);
        animator->setUpdateMode(Animator::UpdateMode::UnscaledTime);
        // Listening starts after the controller is set, and the logs expected below hold no entry
        // for the first arrival in Idle.
        animator->stateEntered.add(test::TestLifetime(),
                                   [this](const std::string& s) { log.push_back("enter " + s); });
        animator->stateFinished.add(test::TestLifetime(),
                                    [this](const std::string& s) { log.push_back("finish " + s); });
        animator->animationEvent.add(test::TestLifetime(),
                                     [this](const std::string& e) { log.push_back("event " + e); });
    }

    Canvas* canvas;
    RectTransform* panel;
    Image* icon;
    Animator* animator;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsItsClip) {
    EXPECT_TRUE(animator->isInState("Idle"));
    animator->update(1.25f);
    // Normalized time counts whole passes and is not wrapped: 1.25 s of a one-second clip reads
    // 1.25. Only the sampling wraps, to 0.25, which gives a scale of 1 + 0.2 x 0.25 = 1.05.
    EXPECT_NEAR(animator->currentStateNormalizedTime(), 1.25f, 1e-5f);
    EXPECT_NEAR(panel->transform().localScale().x, 1.05f, 1e-4f);  // a quarter into the second pass
    // A looping clip reports the end of a pass even though its state is not left.
    EXPECT_EQ(log, (std::vector<std::string>{"finish Idle"}));
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndIsConsumed) {
    animator->setTrigger("open");
    // A step of zero length still evaluates transitions and samples the new state at time 0, so
    // the panel jumps to the first keys of Open.
    animator->update(0.f);
    EXPECT_TRUE(animator->isInState("Open"));
    EXPECT_FALSE(animator->getBool("open"));
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -400.f);
    EXPECT_FLOAT_EQ(icon->color().a, 0.f);

    // 0.3 s of a 0.5 s clip is 0.6 of it, so x is -400 + 0.6 x 400 = -160. The step also passes
    // the event at 0.25 s.
    animator->update(0.3f);
    EXPECT_NEAR(animator->currentStateNormalizedTime(), 0.6f, 1e-5f);
    EXPECT_NEAR(panel->anchoredPosition().x, -160.f, 1e-3f);
    EXPECT_NEAR(icon->color().a, 0.6f, 1e-5f);

    // At its end the clip hands back to Idle through the exit-time transition, and reports it finished.
    animator->update(0.25f);
    EXPECT_TRUE(animator->isInState("Idle"));
    // The clip has had 0.55 s in all, so this step overshoots its end. The last pose must still be
    // written before the state is left: Idle has no curve for x, and nothing would correct a panel
    // that stopped short of 0.
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Open", "event halfway", "finish Open", "enter Idle"}));
}

TEST_F(AnimatorTest, BoolsAndFloatsDriveTransitionsFromAnyState) {
    animator->setTrigger("open");
    animator->update(0.1f);
    animator->setBool("visible", false);
    animator->update(0.1f);
    EXPECT_TRUE(animator->isInState("Hidden"));
    EXPECT_FLOAT_EQ(panel->object().getComponent<CanvasGroup>()->alpha(), 0.f);
    // A from-any-state transition does not re-enter the state it leads to.
    animator->update(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter Hidden"), 1);

    animator->setBool("visible", true);
    animator->update(0.1f);
    EXPECT_TRUE(animator->isInState("Hidden"));  // both conditions are needed
    animator->setFloat("mood", 0.8f);
    animator->update(0.1f);
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(AnimatorTest, RunsOnTheFrameLoopAndToleratesUnknownNames) {
    LogCapture capture;
    animator->setTrigger("nope");
    EXPECT_FALSE(animator->play("Missing"));
    // Each unknown name logs one line and changes nothing else.
    EXPECT_EQ(capture.lines().size(), 2u);
    animator->setTrigger("open");
    for (int i = 0; i < 15; ++i) frame();  // a quarter second of frames
    EXPECT_TRUE(animator->isInState("Open"));
    // One frame is 1/60 s, or about 0.033 of this clip, so the tolerance of 0.05 lets the count be
    // off by one frame but not by two.
    EXPECT_NEAR(animator->currentStateNormalizedTime(), 14.f / 60.f / 0.5f, 0.05f);
}

TEST_F(AnimatorTest, TheClipPlayerPlaysByNameUntilTheEnd) {
    auto* player = icon->object().addComponent<Animation>();
    auto fade = std::make_shared<AnimationClip>("FadeOut");
    fade->addCurve("", AnimatedProperty::ColorA, AnimationCurve::linear(0.f, 1.f, 0.2f, 0.f));
    player->addClip(fade);
    std::vector<std::string> finished;
    player->finished.add(test::TestLifetime(), [&](const std::string& n) { finished.push_back(n); });
    ASSERT_TRUE(player->play("FadeOut"));
    player->advance(0.1f);
    EXPECT_NEAR(icon->color().a, 0.5f, 1e-5f);
    // The steps add up to 0.25 s of a 0.2 s clip. Alpha holds the last key, 0, where extending the
    // line would give -0.25.
    player->advance(0.15f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(icon->color().a, 0.f);
    EXPECT_EQ(finished, (std::vector<std::string>{"FadeOut"}));
}

/*
 * Plays menu transitions on the body of a shown screen and checks the alpha, position and scale
 * they leave after a counted number of frames. The fixture builds the manager and the screen, and
 * a test then calls Play with the menu and steps the clock by frames of 1/64 s, so 8 frames are
 * exactly 0.125 s. The manager knows whether a menu has a transition running, and starting another
 * one or calling SetToFrom stops it. Transitions within a test share one body, so each starts from
 * what the last one left. The last test reads transitions from JSON without playing them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/MenuTestScene.h"
#include "menus/transitions/Animator.h"
#include "menus/transitions/Fade.h"
#include "menus/transitions/Move.h"
#include "menus/transitions/MoveAndFade.h"
#include "menus/transitions/Pop.h"
#include "menus/transitions/Scale.h"
#include "menus/transitions/TransitionReader.h"
#include "menus/transitions/Wait.h"

using namespace BrannicTools::Menus;
using namespace BrannicTools::Menus::Transitions;
using menus_test::ScreenA;

namespace {

// Rises to 1.3 half way and settles at 1: a curve that overshoots.
engine::AnimationCurve overshoot() {
    // The flat tangents put the peak exactly on the middle key, so a sample taken half way reads
    // 1.3 itself.
    return engine::AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.3f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
}

// A shown screen whose body is a 400 x 800 panel, for transitions played by hand.
class TransitionsTest : public menus_test::MenuTestScene {
  protected:
    TransitionsTest() {
        addMenuTemplate<ScreenA>("ScreenA");
        // The template is registered first, because the manager is given only its name.
        manager = makeManager([](MenuManager& m) { m._menusPrefabs = {"ScreenA"}; });
        menu = ScreenA::Instance();
        // Shown without a transition, so nothing is running on the menu when a test begins.
        menu->ShowImmediately();
        body = menu->basics.Body.get();
        rect = body->RectTransform();
        // With both anchors at one point the size delta is the whole size, so the body is 400 x
        // 800 whatever its parent measures. Positions given in body units then become round
        // numbers: 0.5 across is 200 and 1 up is 800.
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setSizeDelta({400.f, 800.f});
        group = body->CanvasGroup();
    }

    float alpha() const { return group->alpha(); }
    glm::vec2 position() const { return rect->anchoredPosition(); }
    // Reads x alone, which is enough because the scales played here are uniform.
    float bodyScale() const { return body->transform().localScale().x; }

    MenuManager* manager = nullptr;
    ScreenA* menu = nullptr;
    Body* body = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// Plays a transition from inside a frame's updates, as a button handler would.
class PlayInUpdate : public engine::Component {
  public:
    std::function<void()> action;
    void Update() override {
        // The action is emptied before it is called, so it runs in one update only and may itself
        // set a new action.
        if (action) std::exchange(action, nullptr)();
    }
};

}  // namespace

TEST_F(TransitionsTest, TimedKindsOfNoLengthEndInsidePlay) {
    auto fade = std::make_shared<Fade>();
    fade->_duration = 0.f;
    fade->_toAlpha = 0.6f;
    auto move = std::make_shared<Move>();
    move->_duration = 0.f;
    move->_to = {0.5f, 0.f};
    auto scale = std::make_shared<Scale>();
    scale->_duration = 0.f;
    scale->_to = glm::vec3(2.f);
    auto pop = std::make_shared<Pop>();
    pop->_popProperties.FadeDuration = pop->_popProperties.ScaleDuration = 0.f;
    auto moveAndFade = std::make_shared<MoveAndFade>();
    moveAndFade->_moveFadeProperties.FadeDuration = moveAndFade->_moveFadeProperties.MoveDuration = 0.f;
    const std::vector<std::pair<const char*, std::shared_ptr<Transition>>> kinds = {
        {"Fade", fade}, {"Move", move}, {"Scale", scale}, {"Pop", pop}, {"MoveAndFade", moveAndFade}};
    for (const auto& [kind, transition] : kinds) {
        bool ended = false;
        // No frame is stepped between Play and the checks, so the callback has to run before Play
        // returns, and the manager must not be left holding a finished transition.
        transition->Play(menu, [&ended] { ended = true; });
        EXPECT_TRUE(ended) << kind;
        EXPECT_FALSE(manager->HasRunningTransition(menu)) << kind;
    }
    // Played again because later kinds in the loop have written to the same alpha and position,
    // hiding what these two left.
    fade->Play(menu, {});
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    move->Play(menu, {});
    EXPECT_EQ(position(), glm::vec2(200.f, 0.f));
}

TEST_F(TransitionsTest, AWaitOfNoLengthEndsOnTheNextFrameEvenWhenStartedDuringOne) {
    Wait wait;
    wait.duration = 0.f;
    int ended = 0;
    wait.Play(menu, [&ended] { ++ended; });
    EXPECT_EQ(ended, 0) << "never inside Play";
    frame();
    EXPECT_EQ(ended, 1);

    auto* player = engine.createObject("Player")->addComponent<PlayInUpdate>();
    std::int64_t startedIn = 0, endedIn = 0;
    // Runs during Update, with the frame's routine pass still to come. A wait that ended in that
    // pass would be over in the frame that started it.
    player->action = [&] {
        startedIn = engine.time().frameCount();
        wait.Play(menu, [&] { endedIn = engine.time().frameCount(); });
    };
    frame();
    EXPECT_EQ(endedIn, 0) << "the frame's own routine pass does not end it";
    frame();
    // Compares frame counts, so the wait must last until the very next frame and no longer.
    EXPECT_EQ(endedIn, startedIn + 1);
}

TEST_F(TransitionsTest, AlphaStaysWithinItsRangeWhilePositionAndScaleOvershoot) {
    Fade fade;
    fade._curve = overshoot();
    Move move;
    move._curve = overshoot();
    move._from = {0.f, -1.f};
    Scale scale;
    scale._curve = overshoot();
    scale._to = glm::vec3(1.f);
    scale._from = glm::vec3(0.f);

    fade.Play(menu, {});
    float highest = 0.f;
    for (int i = 0; i < 16; ++i) {
        // Sampling starts before the first frame and includes frame 8, where the curve is at 1.3.
        // Without a limit on alpha the highest value would be 1.3.
        highest = std::max(highest, alpha());
        frame();
    }
    EXPECT_FLOAT_EQ(highest, 1.f);

    move.Play(menu, {});
    frames(8);  // half way: the curve is at 1.3
    // This is 240 above the resting place: the factor 1.3 is applied to the whole 800 of travel
    // and is not cut to 1.
    EXPECT_NEAR(position().y, -800.f + 1.3f * 800.f, 0.01f);
    frames(8);
    EXPECT_EQ(position(), glm::vec2(0.f));

    scale.Play(menu, {});
    frames(8);
    EXPECT_NEAR(bodyScale(), 1.3f, 1e-4f);
    frames(8);
    EXPECT_FLOAT_EQ(bodyScale(), 1.f);
}

TEST_F(TransitionsTest, AMoveInBodyUnitsStartsABodyHeightBelowItsPlace) {
    Move move;
    move._from = {0.f, -1.f};
    move._to = {0.f, 0.f};
    bool ended = false;
    move.Play(menu, [&ended] { ended = true; });
    // Play itself puts the body at the start, so it is never drawn at its resting place first.
    EXPECT_EQ(position(), glm::vec2(0.f, -800.f));
    frames(4);
    // 4 of the 16 frames are a quarter of the way: -800 + 0.25 * 800 = -600.
    EXPECT_EQ(position(), glm::vec2(0.f, -600.f)) << "linear without a curve";
    frames(12);
    EXPECT_TRUE(ended);
    EXPECT_EQ(position(), glm::vec2(0.f));
}

TEST_F(TransitionsTest, PopRunsItsChannelsOnTheirOwnDelaysAndDurations) {
    Pop pop;
    Pop::PopProperties& p = pop._popProperties;
    p.FadeDelay = 0.25f;
    p.FadeDuration = 0.125f;
    p.ScaleDelay = 0.f;
    p.ScaleDuration = 0.25f;
    // The total is the later of the two ends: the fade ends at 0.25 + 0.125 = 0.375 s, the scale
    // at 0.25 s.
    ASSERT_FLOAT_EQ(p.TotalDuration(), 0.375f);
    bool ended = false;
    pop.Play(menu, [&ended] { ended = true; });
    // Both channels take their start values inside Play, even the fade that still has its delay to
    // wait out.
    EXPECT_FLOAT_EQ(alpha(), 0.f);
    EXPECT_FLOAT_EQ(bodyScale(), 0.f);
    frames(8);  // 0.125 s
    EXPECT_FLOAT_EQ(bodyScale(), 0.5f);
    EXPECT_FLOAT_EQ(alpha(), 0.f) << "the fade has not started";
    frames(8);  // 0.25 s
    EXPECT_FLOAT_EQ(bodyScale(), 1.f) << "the scale is done";
    EXPECT_FLOAT_EQ(alpha(), 0.f);
    frames(4);  // 0.3125 s
    EXPECT_FLOAT_EQ(bodyScale(), 1.f);
    // The fade has run 0.3125 - 0.25 = 0.0625 s of its 0.125 s, so alpha is half way while the
    // scale holds its end value.
    EXPECT_FLOAT_EQ(alpha(), 0.5f) << "while the alpha is still changing";
    EXPECT_FALSE(ended);
    frames(4);  // 0.375 s
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(alpha(), 1.f);
}

TEST_F(TransitionsTest, MoveAndFadePlacesTheBodyAtDepthZeroThenRunsBothChannels) {
    // A depth other than zero makes the reset by Play visible.
    body->transform().setLocalPosition({0.f, 0.f, 30.f});
    MoveAndFade transition;
    MoveAndFade::MoveFadeProperties& p = transition._moveFadeProperties;
    p.FromPosition = {-1.f, 0.f};
    p.MoveDelay = 0.125f;
    p.MoveDuration = 0.125f;
    p.FadeDuration = 0.125f;
    transition.Play(menu, {});
    EXPECT_EQ(rect->anchoredPosition3D(), glm::vec3(-400.f, 0.f, 0.f));
    // 0.0625 s is half of the fade, which has no delay here.
    frames(4);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    EXPECT_EQ(position(), glm::vec2(-400.f, 0.f)) << "the move waits for its delay";
    frames(8);
    EXPECT_FLOAT_EQ(alpha(), 1.f);
    // After 12 frames, 0.1875 s, the move is 0.0625 s past its delay. That is half of its
    // duration, so half of the 400 is left.
    EXPECT_EQ(position(), glm::vec2(-200.f, 0.f));
    frames(4);
    EXPECT_EQ(position(), glm::vec2(0.f));
}

TEST_F(TransitionsTest, TimedKindsRunOnTheUnscaledClockAndWaitsOnGameTime) {
    engine.time().setTimeScale(0.f);
    Fade fade;
    bool faded = false;
    fade.Play(menu, [&faded] { faded = true; });
    // The game clock stands still at a time scale of 0, so the fade can only finish on the
    // unscaled one.
    seconds(0.25f);
    EXPECT_TRUE(faded);

    Wait wait;
    bool waited = false;
    wait.Play(menu, [&waited] { waited = true; });
    seconds(1.f);
    EXPECT_FALSE(waited) << "game time is paused";
    engine.time().setTimeScale(1.f);
    // The paused second counted for nothing, so the wait gets its whole duration from here.
    seconds(0.25f);
    EXPECT_TRUE(waited);
}

TEST_F(TransitionsTest, PlayingAnotherTransitionStopsTheRunningOneAndItsCallback) {
    Fade slow;
    slow._duration = 1.f;
    int slowEnded = 0;
    slow.Play(menu, [&slowEnded] { ++slowEnded; });
    frames(8);
    Wait wait;
    wait.Play(menu, {});
    EXPECT_TRUE(manager->HasRunningTransition(menu));
    // Long enough for both the 1 s fade and the wait to have ended, so a callback that was merely
    // put off would show up too.
    seconds(2.f);
    EXPECT_EQ(slowEnded, 0);
    EXPECT_FALSE(manager->HasRunningTransition(menu));
}

TEST_F(TransitionsTest, AnAnimatorTransitionFiresItsTriggerOnceAndEndsAfterItsDuration) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("Hidden", std::make_shared<engine::AnimationClip>("Hidden"));
    controller->addState("Shown", std::make_shared<engine::AnimationClip>("Shown"));
    controller->addParameter("Show", engine::AnimatorParameterType::Trigger);
    controller->addTransition("Hidden", "Shown",
                              {{engine::AnimatorController::Condition::Mode::If, "Show", 0.f}});
    // The same trigger leads back to Hidden, so a trigger fired twice would be seen as the wrong
    // state.
    controller->addTransition("Shown", "Hidden",
                              {{engine::AnimatorController::Condition::Mode::If, "Show", 0.f}});
    auto* machine = rect->object().addComponent<engine::Animator>();
    machine->setController(controller);

    Transitions::Animator transition;
    transition.parameterName = "Show";
    transition.duration = 0.5f;
    bool ended = false;
    transition.Play(menu, [&ended] { ended = true; });
    frame();
    EXPECT_TRUE(machine->isInState("Shown"));
    frames(4);
    EXPECT_TRUE(machine->isInState("Shown")) << "fired once: it does not flip back";
    // Brings the count to 1 + 4 + 24 = 29 frames, about 0.45 s and short of the 0.5 s duration.
    // The 8 frames after that carry it past the end.
    seconds(0.375f);
    EXPECT_FALSE(ended);
    seconds(0.125f);
    EXPECT_TRUE(ended);

    // Floats, ints and bools are set the same way; without a state machine the transition only waits.
    controller->addParameter("Speed", engine::AnimatorParameterType::Float);
    // The parameter was added after the controller was first set, so the controller is set again
    // before the transition uses it.
    machine->setController(controller);
    transition.parameterType = Transitions::Animator::ParameterTypes::Float;
    transition.parameterName = "Speed";
    transition.parameterValueFloat = 2.5f;
    transition.Play(menu, {});
    EXPECT_FLOAT_EQ(machine->getFloat("Speed"), 2.5f);
    rect->object().setActive(false);
    // Still true from the first play. The play in between has an empty callback, so only the next
    // one can set it again.
    ended = false;
    transition.Play(menu, [&ended] { ended = true; });
    seconds(0.5f);
    EXPECT_TRUE(ended);
}

TEST_F(TransitionsTest, SetToFromAndSetToToPutTheBodyAtEitherEndAndStopTheRunningTransition) {
    auto fade = std::make_shared<Fade>();
    fade->_fromAlpha = 0.2f;
    fade->_toAlpha = 0.8f;
    auto move = std::make_shared<Move>();
    move->_from = {-1.f, 0.f};
    move->_to = {0.f, 0.5f};
    auto scale = std::make_shared<Scale>();
    scale->_from = glm::vec3(0.5f);
    scale->_to = glm::vec3(2.f);
    auto pop = std::make_shared<Pop>();
    pop->_popProperties.FromScale = glm::vec3(0.25f);
    pop->_popProperties.FromAlpha = 0.3f;
    auto moveAndFade = std::make_shared<MoveAndFade>();
    moveAndFade->_moveFadeProperties.FromPosition = {0.f, 1.f};
    moveAndFade->_moveFadeProperties.ToPosition = {0.5f, 0.f};

    // One kind of transition with the body state expected at either end, positions being in canvas
    // units after scaling by the body size.
    struct Row {
        const char* kind;
        std::shared_ptr<Transition> transition;
        float fromAlpha, toAlpha;
        glm::vec2 fromPosition, toPosition;
        float fromScale, toScale;
    };
    // What a kind does not drive keeps the reset values: alpha 1, position zero, scale 1. Move
    // goes to half a body height, 0.5 * 800 = 400, and MoveAndFade to half a width, 0.5 * 400 =
    // 200.
    const std::vector<Row> rows = {
        {"Fade", fade, 0.2f, 0.8f, {}, {}, 1.f, 1.f},
        {"Move", move, 1.f, 1.f, {-400.f, 0.f}, {0.f, 400.f}, 1.f, 1.f},
        {"Scale", scale, 1.f, 1.f, {}, {}, 0.5f, 2.f},
        {"Pop", pop, 0.3f, 1.f, {}, {}, 0.25f, 1.f},
        {"MoveAndFade", moveAndFade, 0.f, 1.f, {0.f, 800.f}, {200.f, 0.f}, 1.f, 1.f},
    };
    for (const Row& row : rows) {
        // Each row leaves the body at its own end values, which would otherwise leak into the
        // channels the next kind does not drive.
        group->setAlpha(1.f);
        rect->setAnchoredPosition({0.f, 0.f});
        body->transform().setLocalScale(glm::vec3(1.f));
        // Gives SetToFrom a running transition to stop. Without it the check below would pass by
        // itself.
        Wait().Play(menu, {});
        row.transition->SetToFrom(menu);
        EXPECT_FALSE(manager->HasRunningTransition(menu)) << row.kind;
        EXPECT_FLOAT_EQ(alpha(), row.fromAlpha) << row.kind;
        EXPECT_EQ(position(), row.fromPosition) << row.kind;
        EXPECT_FLOAT_EQ(bodyScale(), row.fromScale) << row.kind;
        row.transition->SetToTo(menu);
        EXPECT_FLOAT_EQ(alpha(), row.toAlpha) << row.kind;
        EXPECT_EQ(position(), row.toPosition) << row.kind;
        EXPECT_FLOAT_EQ(bodyScale(), row.toScale) << row.kind;
    }
}

TEST_F(TransitionsTest, TransitionAssetsAreReadFromJson) {
    const auto read = [](const std::string& text) {
        engine::JsonReader json("test");
        EXPECT_TRUE(json.parse(text));
        auto root = json.root();
        auto transition = TransitionReader::Read(root);
        // The reader's state is returned with the transition, since errors in the content are
        // reported through ok() and not by parse.
        return std::make_pair(transition, json.ok());
    };
    auto [fade, fadeOk] = read(
        R"({"type": "Fade", "_duration": 0.5, "_fromAlpha": 0.1, "_toAlpha": 0.9,
            "_curve": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}]})");
    ASSERT_TRUE(fadeOk);
    const auto* f = dynamic_cast<const Fade*>(fade.get());
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->_duration, 0.5f);
    EXPECT_FLOAT_EQ(f->_toAlpha, 0.9f);
    EXPECT_EQ(f->_curve.length(), 2u);

    auto [pop, popOk] =
        read(R"({"type": "Pop", "_popProperties": {"FadeDelay": 0.2, "ToScale": [1, 2, 1]}})");
    ASSERT_TRUE(popOk);
    const auto* p = dynamic_cast<const Pop*>(pop.get());
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->_popProperties.FadeDelay, 0.2f);
    EXPECT_EQ(p->_popProperties.ToScale, glm::vec3(1.f, 2.f, 1.f));

    // The parameter type is given as a number, and 2 must come out as Bool.
    auto [animator, animatorOk] =
        read(R"({"type": "Animator", "parameterType": 2, "parameterName": "Open"})");
    ASSERT_TRUE(animatorOk);
    EXPECT_EQ(dynamic_cast<const Transitions::Animator*>(animator.get())->parameterType,
              Transitions::Animator::ParameterTypes::Bool);

    // These three are well-formed JSON, so parse succeeds and the failure comes from reading the
    // transition.
    EXPECT_FALSE(read(R"({"type": "Spin"})").second);
    EXPECT_FALSE(read(R"({"type": "Move", "_from": [1]})").second) << "a vector needs its two numbers";
    EXPECT_FALSE(read(R"({"_duration": 1})").second) << "the kind is required";
}

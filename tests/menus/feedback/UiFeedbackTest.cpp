// The feedback layer: floating texts that drift, chase their target at a capped speed, fade and stay on
// screen; collect effects launched one after another and landing on their counter; the pool and the shown
// count that the overlay camera relies on.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "menus/feedback/FeedbackTestScene.h"
#include "menus/feedback/UiFeedbackMotion.h"

namespace {

using BrannicTools::Menus::Animations::UiCollectData;
using BrannicTools::Menus::Animations::UiFeedbackObject;

class UiFeedbackTest : public menus_test::FeedbackTestScene {
  protected:
    // Gives the rectangle that actually moves: the text is a child of the pooled root, which also
    // carries the alpha group and the feedback component.
    engine::RectTransform* RectOf(engine::Text* text) {
        return text->object().parent()->getComponent<engine::RectTransform>();
    }
};

// Needs no scene, as the data computes the count by itself.
TEST(UiCollectDataTest, ObjectCountFollowsTheCurrencyRangeWithHalvesToEven) {
    UiCollectData defaults;
    struct Case {
        float currency;
        int count;
    };
    // 505 is the middle of the currency range 10 to 1000, so it gives the middle of 10 to 100,
    // which is 55. Amounts outside the range are held at its ends.
    for (const Case& c :
         {Case{-5.f, 10}, Case{10.f, 10}, Case{505.f, 55}, Case{1000.f, 100}, Case{1e6f, 100}})
        EXPECT_EQ(defaults.GetObjectsCount(c.currency), c.count) << c.currency;

    // A currency of 1 lies half way in 0 to 2. Over 0 to 1 objects that is 0.5, where rounding
    // halves up would give 1; over 0 to 3 it is 1.5, where cutting off would give 1.
    UiCollectData halves;
    halves._currencyAmount = {0.f, 2.f};
    halves._collectObjectsAmount = {0, 1};
    EXPECT_EQ(halves.GetObjectsCount(1.f), 0) << "0.5 rounds to the even 0";
    halves._collectObjectsAmount = {0, 3};
    EXPECT_EQ(halves.GetObjectsCount(1.f), 2) << "1.5 rounds to the even 2";

    UiCollectData flat;
    // Equal bounds leave no range to divide by, so even 500, far above them, gives the lower
    // count.
    flat._currencyAmount = {50.f, 50.f};
    EXPECT_EQ(flat.GetObjectsCount(500.f), 10) << "equal bounds give the fewest";
    EXPECT_FLOAT_EQ(defaults.TotalDuration(), 1.f);
}

TEST_F(UiFeedbackTest, ConversionsMeasureFromTheLayersBottomLeftCorner) {
    EXPECT_EQ(layer->Size(), glm::vec2(540.f, 960.f));
    // The camera looks at the world origin, which therefore falls on the layer's centre, half of
    // 540 x 960.
    EXPECT_EQ(layer->GetPosition(glm::vec3(0.f)), glm::vec2(270.f, 480.f));
    EXPECT_EQ(layer->GetPositionFromViewport({0.25f, 1.f}), glm::vec2(135.f, 960.f));
    // A two-component position is already in screen pixels and comes through unchanged at scale
    // factor 1.
    EXPECT_EQ(layer->GetPosition(glm::vec2(54.f, 96.f)), glm::vec2(54.f, 96.f));

    // A rectangle of another canvas (scaled differently) stands where the player sees it.
    engine::Canvas* menu = engine::UiBuilder::canvas("Menu");
    engine::RectTransform* counter = engine::UiBuilder::rect("Counter", &menu->object(), {}, {50.f, 50.f});
    // Anchored to the top right corner without offset, the counter must be found at the layer's
    // full size, whatever scale its own canvas has.
    counter->setAnchors({1.f, 1.f}, {1.f, 1.f});
    counter->setAnchoredPosition({0.f, 0.f});
    menu->updateLayout();
    const glm::vec2 at = layer->GetPositionFromRectTransform(*counter);
    EXPECT_NEAR(at.x, 540.f, 0.5f);
    EXPECT_NEAR(at.y, 960.f, 0.5f);
}

TEST_F(UiFeedbackTest, ADriftFasterThanTheFollowSpeedLagsThenJumpsToItsEnd) {
    // The target moves at 200 a second but the text may follow at only 100, so the gap grows until
    // the end.
    auto data = Drift({0.f, 200.f}, 1.f);  // MaxFollowSpeed 100
    bool ended = false;
    // Starts at 0.25 x 960 = 240 and passes a number, which is turned into the text shown.
    engine::Text* text = layer->Text.PlayFromViewport({0.5f, 0.25f}, 42, data, [&] { ended = true; });
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "42");
    engine::RectTransform* rect = RectOf(text);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(270.f, 240.f));

    seconds(0.5f);
    // Half way the target has drifted 100 up; the text has come only 50.
    EXPECT_NEAR(rect->anchoredPosition().y, 290.f, 2.f);
    // 31 more frames make 63, one short of the full second. The text is near 338 while its target
    // is already near 437.
    seconds(0.484375f);
    EXPECT_NEAR(rect->anchoredPosition().y, 338.f, 2.5f);
    EXPECT_FALSE(ended);
    // These frames cross the end at 1 s, where the text is set straight onto 240 + 200 = 440
    // instead of going on at the capped speed.
    frames(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(270.f, 440.f)) << "lands on p0 + velocity x duration";
    EXPECT_FALSE(rect->object().activeSelf()) << "back in the pool";
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
}

TEST_F(UiFeedbackTest, AFadeOutKeepsFullAlphaUntilItsStartThenFadesLinearly) {
    auto data = Drift({0.f, 0.f}, 1.f);
    data->FadeOutDuration = 0.3f;
    engine::Text* text = layer->Text.PlayFromViewport({0.5f, 0.5f}, "Nice", data);
    auto* group = RectOf(text)->object().getComponent<engine::CanvasGroup>();
    // 44 frames end just before the fade begins at 1 - 0.3 = 0.7 s.
    seconds(0.6875f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    seconds(0.15625f);  // 0.84375 s
    // Expects about 0.52. One frame of this fade is worth about 0.05, so the tolerance allows for
    // being a frame off.
    EXPECT_NEAR(group->alpha(), 1.f - (0.84375f - 0.7f) / 0.3f, 0.06f);
    // 66 frames in all, past the end. The object went back to the pool and was not destroyed, so
    // its group can still be read.
    frames(12);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

TEST_F(UiFeedbackTest, FollowInScreenKeepsTheWholeObjectInsideTheLayer) {
    auto data = Drift({-400.f, -400.f}, 0.5f);
    data->FollowInScreen = true;
    // Fast enough that the speed limit plays no part and only the clamping shapes the path.
    data->MaxFollowSpeed = 10000.f;
    // Starts at (-50, 10), already outside. The loop checks before its first frame, so the very
    // first placement must be clamped too.
    engine::Text* text = layer->Text.PlayFromViewport({-50.f / 540.f, 10.f / 960.f}, "Edge", data);
    engine::RectTransform* rect = RectOf(text);
    for (int i = 0; i < 40; ++i) {
        const glm::vec2 p = rect->anchoredPosition();
        ASSERT_GE(p.x, 50.f) << "frame " << i;
        ASSERT_GE(p.y, 20.f) << "frame " << i;
        frame();
    }
    // The unclamped end would be (-250, -190); the final landing is held inside as well, half the
    // object's size from the corner.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(50.f, 20.f));
    // The opposite corner: 540 - 50 = 490 and 960 - 20 = 940.
    EXPECT_EQ(
        BrannicTools::Menus::Animations::UiFeedbackMotion::ClampInside({600.f, 990.f}, *rect, layer->Size()),
        glm::vec2(490.f, 940.f));
}

TEST_F(UiFeedbackTest, ACollectEffectLaunchesOneObjectEachStepAndEndsAfterTheLastFlight) {
    // Five objects over 0.5 s launch 0.1 s apart, at 0.25, 0.35, 0.45, 0.55 and 0.65 s.
    auto data = Straight(0.25f, 0.5f, 0.375f);
    engine::RectTransform* counter = engine::UiBuilder::rect("Counter", &canvas->object(), {200.f, 400.f});
    canvas->updateLayout();
    std::vector<double> launches, arrivals;
    double endedAt = -1.0;
    const double start = engine.time().unscaledTime();
    int outAtArrival = -1;
    layer->Collect.PlayFromWorld(
        5, glm::vec3(0.f), counter, data, [&] { endedAt = engine.time().unscaledTime() - start; },
        [&] {
            arrivals.push_back(engine.time().unscaledTime() - start);
            // Overwritten at each arrival, so the value checked is that of the last one, when no
            // other flight could make up for an object returned too early.
            outAtArrival = Alive("Coin");
        });
    int lastAlive = 0;
    // The frame limit makes an effect that never ends fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 100 && endedAt < 0.0; ++i) {
        const int before = added;
        frame();
        // Notes at most one launch a frame, so five entries also mean that no two objects started
        // together.
        if (added > before) launches.push_back(engine.time().unscaledTime() - start);
        // Holds the highest count seen, not the latest.
        lastAlive = std::max(lastAlive, Alive("Coin"));
    }
    ASSERT_EQ(launches.size(), 5u);
    for (std::size_t i = 0; i < launches.size(); ++i)
        EXPECT_NEAR(launches[i], 0.25 + 0.1 * static_cast<double>(i), 1.5 / 64.0) << "launch " << i;
    // All five steps are counted in full, so the end comes at 1.125 s, although the last object
    // leaves at 0.65 s and lands near 1.025 s.
    EXPECT_NEAR(endedAt, 0.25 + 0.5 + 0.375, 1.5 / 64.0);
    ASSERT_EQ(arrivals.size(), 5u) << "onEachObjectMoveEnd once per object";
    EXPECT_GE(outAtArrival, 1) << "each arrival is told before its object goes back";
    EXPECT_EQ(Alive("Coin"), 0);
    EXPECT_EQ(Alive("Point"), 0) << "the start marker went back to the pool";
    EXPECT_EQ(added, removed);
    EXPECT_EQ(added, 5);
    EXPECT_GE(lastAlive, 2) << "flights overlap";
}

TEST_F(UiFeedbackTest, ObjectsLandOnTheirCounterAndMarkersGoBackForEveryForm) {
    auto data = Straight(0.f, 0.25f, 0.25f);
    engine::RectTransform* counter = engine::UiBuilder::rect("Counter", &canvas->object(), {100.f, 300.f});
    engine::RectTransform* source = engine::UiBuilder::rect("Source", &canvas->object(), {-100.f, -300.f});
    canvas->updateLayout();
    engine::Object* walker = engine.createObject("Walker");
    // At each arrival one of the flying objects stands on the counter.
    std::vector<float> landed;
    const auto collectLanding = [&] {
        // The callback does not say which object arrived, so the nearest one in flight is taken.
        // The counter stands at (100, 300) from the centre, which is (370, 780) from the bottom
        // left corner. If nothing is found, the huge start value fails the distance check.
        float nearest = 1e9f;
        for (const auto& o : layer->MovingObjects())
            if (o && o->getComponent<BrannicTools::Menus::Animations::UiCollectObject>())
                nearest = std::min(nearest,
                                   glm::length(o->getComponent<engine::RectTransform>()->anchoredPosition() -
                                               glm::vec2(370.f, 780.f)));
        landed.push_back(nearest);
    };
    int ended = 0;
    const auto done = [&] { ++ended; };
    // The only call with an arrival callback, which is why three landings are expected although
    // five effects launch objects.
    layer->Collect.Play(3, source, counter, data, done, collectLanding);
    layer->Collect.PlayToWorld(3, source, glm::vec3(0.f), data, done);
    layer->Collect.PlayFromTransform(3, walker, counter, data, done);
    layer->Collect.PlayToTransform(3, source, walker, data, done);
    layer->Collect.PlayBetweenTransforms(3, walker, walker, data, done);
    // Ends within the call itself, before any frame has run.
    layer->Collect.PlayFromWorld(0, glm::vec3(0.f), counter, data, done);
    EXPECT_EQ(ended, 1) << "an effect of no object ends at once";
    for (int i = 0; i < 60; ++i) {
        // The walker keeps moving, so the forms that use it work with an end point that changes
        // during the flight. 60 frames leave ample room for effects of 0.5 s.
        walker->transform().setPosition({0.01f * static_cast<float>(i), 0.f, 0.f});
        frame();
    }
    EXPECT_EQ(ended, 6);
    ASSERT_EQ(landed.size(), 3u);
    for (float distance : landed) EXPECT_LT(distance, 0.5f);
    EXPECT_EQ(Alive("Point"), 0);
    EXPECT_EQ(Alive("Coin"), 0);
    // Five effects of three objects each; the empty effect adds none.
    EXPECT_EQ(added, 15);
    EXPECT_EQ(removed, 15);
}

TEST_F(UiFeedbackTest, EveryShownObjectIsCountedOutOnceWhateverPathItLeavesBy) {
    auto data = Drift({0.f, 50.f}, 0.5f);
    bool firstEnded = false;
    engine::Text* first = layer->Text.PlayFromViewport({0.5f, 0.5f}, "One", data, [&] { firstEnded = true; });
    layer->Text.PlayFromWorld(glm::vec3(1.f, 1.f, 0.f), "Two", data);
    engine::Object* walker = engine.createObject("Walker");
    layer->Text.PlayFromTransform(walker, 7, data);
    // Without a source or a target the objects are still launched and counted.
    layer->Collect.Play(2, nullptr, nullptr, Straight(0.f, 0.1f, 0.2f));
    // After 0.0625 s both collect objects are out, launched at 0 and 0.05 s, and with the three
    // texts make 5. None of them has ended yet.
    frames(4);
    EXPECT_EQ(added, 5);

    layer->ClearObjects();
    EXPECT_EQ(removed, 3) << "the floating ones went back; the collect objects fly on";
    auto* feedbackObject = RectOf(first)->object().getComponent<UiFeedbackObject>();
    layer->RemoveFeedbackObject(feedbackObject);
    EXPECT_EQ(removed, 3) << "a second removal counts nothing";

    // The cleared object is taken again while its old motion still runs: the old one leaves it alone.
    engine::Text* again = layer->Text.PlayFromViewport({0.1f, 0.1f}, "Again", Drift({0.f, 0.f}, 2.f));
    EXPECT_EQ(again, first);
    // Passes the old motion's end at 0.5 s but not the new one's at 2 s. Had the old motion still
    // moved the object, it would have left (54, 96) and gone back to the pool.
    seconds(1.f);
    EXPECT_TRUE(firstEnded) << "the caller's onEnd still runs";
    EXPECT_TRUE(RectOf(again)->object().activeSelf());
    EXPECT_EQ(RectOf(again)->anchoredPosition(), glm::vec2(54.f, 96.f));
    // Goes past the end of the second text, so that everything shown has been counted out.
    seconds(1.5f);
    EXPECT_EQ(added, removed);
    EXPECT_TRUE(layer->MovingObjects().empty());
}

}  // namespace

// The gameplay tutorial in the real first level, driven by touches: the aim hints change at each release away
// from the marker and the blob stays until it is let go on the marker; then the merge pages slide one after
// the other and the last one hands over to the goal banner.
#include <gtest/gtest.h>

#include "TestLifetime.h"
#include "menus/feedback/UiTutorialHand.h"
#include "screens/ProgressionMenu.h"
#include "tests/engine/io/TempDir.h"
#include "tests/screens/TutorialRun.h"

namespace Game::UI {
namespace {

class GamePlayFTUEMenuTest : public ::testing::Test {
  protected:
    GamePlayFTUEMenuTest() : _run(_dir.path() / "data", 540, 960) {}

    engine::test::TempDir _dir;
    test::TutorialRun _run;
};

TEST_F(GamePlayFTUEMenuTest, ReleasesAwayFromTheMarkerChangeTheHintAndThrowNothing) {
    ASSERT_TRUE(_run.Ready());
    GamePlayFTUEMenu& tutorial = *_run.Tutorial();
    const auto& links = tutorial.GetLinks();
    EXPECT_TRUE(links.startStep1->activeSelf());
    EXPECT_TRUE(links.aim->object().activeInHierarchy());
    const int blobs = _run.BlobsLeft();

    const engine::Ref<engine::Object>* expected[] = {
        &links.startStep12, &links.startStep13, &links.startStep14, &links.startStep15, &links.startStep15};
    const engine::Ref<engine::Object>* all[] = {&links.startStep1,  &links.startStep12, &links.startStep13,
                                                &links.startStep14, &links.startStep15, &links.startStep2};
    for (int release = 0; release < 5; ++release) {
        _run.SlideAndHold(-0.5f, -1.5f, 0.2f);
        _run.Release(-1.5f);
        for (const auto* step : all)
            EXPECT_EQ((*step)->activeSelf(), step == expected[release])
                << "release " << release << ", " << (*step)->name();
        EXPECT_EQ(_run.BlobsLeft(), blobs) << "nothing thrown";
        EXPECT_FLOAT_EQ(_run.BlobX(), 0.f) << "the blob is put back";
    }
    EXPECT_EQ(tutorial.HintStep(), 4);

    // Slid onto the marker, the blob stays there while the finger goes on, and the hint says to let go.
    const float target = _run.Thrower()->TargetFtueBlobPosition().x;
    _run.SlideAndHold(0.f, target + 0.6f, 0.03f);
    EXPECT_GT(_run.BlobX(), target);
    EXPECT_LT(_run.BlobX(), target + PlayerController::kFtueWindow);
    EXPECT_TRUE(links.startStep2->activeSelf());
    EXPECT_FALSE(links.startStep15->activeSelf());
    EXPECT_TRUE(links.hand2->IsShowing());
    EXPECT_FALSE(links.hand1->IsShowing());
    EXPECT_EQ(_run.BlobsLeft(), blobs);

    _run.Release(target + 0.6f);
    EXPECT_EQ(_run.BlobsLeft(), blobs - 1) << "let go on the marker, the blob is thrown";
    EXPECT_FALSE(_run.Thrower()->IsFtue());
    EXPECT_FALSE(links.aim->object().activeSelf());
    EXPECT_FALSE(links.startStep2->activeSelf());
    EXPECT_FALSE(links.hand2->IsShowing());
}

TEST_F(GamePlayFTUEMenuTest, TheMergePagesSlideInTurnAndTheLastOneBringsTheGoal) {
    ASSERT_TRUE(_run.Ready());
    GamePlayFTUEMenu& tutorial = *_run.Tutorial();
    const auto& links = tutorial.GetLinks();
    int finished = 0;
    tutorial.onFtueFinished.add(::test::TestLifetime(), [&] { ++finished; });
    _run.ThrowAtTheMarker();
    _run.Frames(100);  // under 2 s after the throw
    EXPECT_FALSE(links.tutoMergeGo->activeSelf());
    _run.Frames(30);
    EXPECT_TRUE(links.tutoMergeGo->activeInHierarchy()) << "2 s after the guided throw";
    EXPECT_FALSE(links.tutoStartGo->activeSelf());

    const float width = links.mergeStep2->rect().width;
    _run.Frames(20);
    _run.Tap(links.next1.get());
    _run.Frames(15);  // half way
    EXPECT_LT(links.mergeStep1->anchoredPosition().x, 0.f);
    EXPECT_GT(links.mergeStep2->anchoredPosition().x, 0.f);
    _run.Frames(30);
    EXPECT_NEAR(links.mergeStep1->anchoredPosition().x, -width, 0.5f);
    EXPECT_NEAR(links.mergeStep2->anchoredPosition().x, 0.f, 0.5f);
    _run.Tap(links.next2.get());
    _run.Frames(40);
    EXPECT_NEAR(links.mergeStep3->anchoredPosition().x, 0.f, 0.5f);
    EXPECT_EQ(finished, 0);

    _run.Tap(links.start.get());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tutorial.IsHiddenOrAlmost());
    _run.Frames(80);  // the banner grows after a second
    const engine::RectTransform* goal = ProgressionMenu::Instance()->GetLinks().goalText.get();
    EXPECT_GT(goal->transform().localScale().x, 0.5f);
}

}  // namespace
}  // namespace Game::UI

// The gameplay tutorial in the real first level, driven by touches: the aim hints change at each release away
// from the marker and the blob stays until it is let go on the marker; then the merge pages slide one after
// the other and the last one hands over to the goal banner.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/blob/Blob.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "menus/feedback/UiTutorialHand.h"
#include "screens/GamePlayFTUEMenu.h"
#include "screens/ProgressionMenu.h"
#include "tests/engine/io/TempDir.h"
#include "tests/screens/HeadlessGame.h"

namespace Game::UI {
namespace {

class GamePlayFTUEMenuTest : public ::testing::Test {
  protected:
    GamePlayFTUEMenuTest() : _game(_dir.path() / "data", 540, 960, 0) {}

    engine::Engine& Engine() { return _game.engine(); }
    void Frames(int count) {
        _frame += count;
        _game.RunTo(_frame);
    }
    engine::TouchInput& Touch() { return *Engine().services().get<engine::TouchInput>(); }
    GamePlayFTUEMenu* Tutorial() { return Engine().findObjectOfType<GamePlayFTUEMenu>(); }
    PlayerController* Thrower() {
        return GameManager::Instance() ? GameManager::Instance()->Spawner() : nullptr;
    }
    int BlobsLeft() { return GameManager::Instance()->BlobLeft(); }
    float BlobX() { return Thrower()->CurrentBlob()->transform().position().x; }

    // Boots to the first level with its tutorial up and the screen uncovered.
    void Ready() {
        ASSERT_TRUE(_game.ok());
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            GamePlayFTUEMenu* tutorial = Tutorial();
            if (tutorial && tutorial->IsShownOrAlmost() && Thrower() && Thrower()->CurrentBlob() &&
                GameManager::Instance()->IsGameStarted())
                break;
        }
        ASSERT_NE(Tutorial(), nullptr);
        ASSERT_TRUE(Thrower()->IsFtue());
        Frames(60);
    }

    // Where a point of the throwing line is on screen.
    glm::vec2 Screen(float worldX) {
        engine::Camera* camera = BrannicTools::CameraManager::CameraManager::Instance()->Camera();
        const glm::vec3 p(worldX, Thrower()->transform().position().y, 0.f);
        return glm::vec2(camera->worldToScreenPoint(p));
    }

    // A finger put down at `from` and slid to `to` in steps, left down there.
    void SlideAndHold(float from, float to, float step) {
        Touch().injectDown(0, Screen(from));
        Frames(2);
        const float direction = to > from ? 1.f : -1.f;
        for (float x = from; direction * (to - x) > 0.f;) {
            x = direction > 0.f ? std::min(to, x + step) : std::max(to, x - step);
            Touch().injectMove(0, Screen(x));
            Frames(1);
        }
    }
    void Release(float at) {
        Touch().injectUp(0, Screen(at));
        Frames(3);
    }

    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const auto corners = button->getComponent<engine::RectTransform>()->worldCorners();
        const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
        Touch().injectDown(0, centre);
        Frames(1);
        Touch().injectUp(0, centre);
        Frames(2);
    }

    // The guided throw: a slide across the marker, let go on it.
    void ThrowAtTheMarker() {
        const float target = Thrower()->TargetFtueBlobPosition().x;
        SlideAndHold(0.f, target + 0.5f, 0.03f);
        Release(target + 0.5f);
    }

    engine::test::TempDir _dir;
    test::HeadlessGame _game;
    int _frame = 0;
};

TEST_F(GamePlayFTUEMenuTest, ReleasesAwayFromTheMarkerChangeTheHintAndThrowNothing) {
    Ready();
    GamePlayFTUEMenu& tutorial = *Tutorial();
    const auto& links = tutorial.GetLinks();
    EXPECT_TRUE(links.startStep1->activeSelf());
    EXPECT_TRUE(links.aim->object().activeInHierarchy());
    const int blobs = BlobsLeft();

    const engine::Ref<engine::Object>* expected[] = {
        &links.startStep12, &links.startStep13, &links.startStep14, &links.startStep15, &links.startStep15};
    const engine::Ref<engine::Object>* all[] = {&links.startStep1,  &links.startStep12, &links.startStep13,
                                                &links.startStep14, &links.startStep15, &links.startStep2};
    for (int release = 0; release < 5; ++release) {
        SlideAndHold(-0.5f, -1.5f, 0.2f);
        Release(-1.5f);
        for (const auto* step : all)
            EXPECT_EQ((*step)->activeSelf(), step == expected[release])
                << "release " << release << ", " << (*step)->name();
        EXPECT_EQ(BlobsLeft(), blobs) << "nothing thrown";
        EXPECT_FLOAT_EQ(BlobX(), 0.f) << "the blob is put back";
    }
    EXPECT_EQ(tutorial.HintStep(), 4);

    // Slid onto the marker, the blob stays there while the finger goes on, and the hint says to let go.
    const float target = Thrower()->TargetFtueBlobPosition().x;
    SlideAndHold(0.f, target + 0.6f, 0.03f);
    EXPECT_GT(BlobX(), target);
    EXPECT_LT(BlobX(), target + PlayerController::kFtueWindow);
    EXPECT_TRUE(links.startStep2->activeSelf());
    EXPECT_FALSE(links.startStep15->activeSelf());
    EXPECT_TRUE(links.hand2->IsShowing());
    EXPECT_FALSE(links.hand1->IsShowing());
    EXPECT_EQ(BlobsLeft(), blobs);

    Release(target + 0.6f);
    EXPECT_EQ(BlobsLeft(), blobs - 1) << "let go on the marker, the blob is thrown";
    EXPECT_FALSE(Thrower()->IsFtue());
    EXPECT_FALSE(links.aim->object().activeSelf());
    EXPECT_FALSE(links.startStep2->activeSelf());
    EXPECT_FALSE(links.hand2->IsShowing());
}

TEST_F(GamePlayFTUEMenuTest, TheMergePagesSlideInTurnAndTheLastOneBringsTheGoal) {
    Ready();
    GamePlayFTUEMenu& tutorial = *Tutorial();
    const auto& links = tutorial.GetLinks();
    int finished = 0;
    tutorial.onFtueFinished.add([&] { ++finished; });
    ThrowAtTheMarker();
    Frames(100);  // under 2 s after the throw
    EXPECT_FALSE(links.tutoMergeGo->activeSelf());
    Frames(30);
    EXPECT_TRUE(links.tutoMergeGo->activeInHierarchy()) << "2 s after the guided throw";
    EXPECT_FALSE(links.tutoStartGo->activeSelf());

    const float width = links.mergeStep2->rect().width;
    Frames(20);
    Tap(links.next1.get());
    Frames(15);  // half way
    EXPECT_LT(links.mergeStep1->anchoredPosition().x, 0.f);
    EXPECT_GT(links.mergeStep2->anchoredPosition().x, 0.f);
    Frames(30);
    EXPECT_NEAR(links.mergeStep1->anchoredPosition().x, -width, 0.5f);
    EXPECT_NEAR(links.mergeStep2->anchoredPosition().x, 0.f, 0.5f);
    Tap(links.next2.get());
    Frames(40);
    EXPECT_NEAR(links.mergeStep3->anchoredPosition().x, 0.f, 0.5f);
    EXPECT_EQ(finished, 0);

    Tap(links.start.get());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tutorial.IsHiddenOrAlmost());
    Frames(80);  // the banner grows after a second
    const engine::RectTransform* goal = ProgressionMenu::Instance()->GetLinks().goalText.get();
    EXPECT_GT(goal->transform().localScale().x, 0.5f);
}

}  // namespace
}  // namespace Game::UI

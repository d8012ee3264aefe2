// Pictures of the first minute at a small and a tall phone's size, written beside the test executable for
// review: each stage of the gameplay tutorial, a carve's shards on their way to the HUD counter and the
// victory screen's shards on their way into the capsule gauge.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageFile.h"
#include "game/enemy/EnemyController.h"
#include "menus/feedback/UiCollectObject.h"
#include "menus/feedback/UiFeedback.h"
#include "screens/MenuVictory.h"
#include "tests/engine/io/TempDir.h"
#include "tests/screens/TutorialRun.h"

namespace Game::UI {
namespace {

using BrannicTools::Menus::Animations::UiCollectObject;
using BrannicTools::Menus::Animations::UiFeedback;

// Screen size in pixels, the test parameter. It also ends up in the picture names and in the test
// names.
struct Size {
    int width, height;
};

class TutorialPicturesTest : public ::testing::TestWithParam<Size> {
  protected:
    TutorialPicturesTest() : _run(_dir.path() / "data", GetParam().width, GetParam().height) {}

    // Saves the current frame under a relative path such as tutorial_1_aim_540x960.png, then reads
    // the file back. The check for more than 200 distinct colours catches a blank or nearly flat
    // picture. A failed ASSERT leaves this helper only, so the test itself goes on to its next
    // stage.
    void Picture(const std::string& stage) {
        const std::string path = "tutorial_" + stage + "_" + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + ".png";
        ASSERT_TRUE(_run.Game().Screenshot(path)) << path;
        const auto summary = engine::ImageFile::inspect(path);
        ASSERT_TRUE(summary) << path;
        EXPECT_EQ(summary->width, GetParam().width);
        EXPECT_EQ(summary->height, GetParam().height);
        EXPECT_GT(summary->distinctColours, 200) << path;
    }
    // Counts the collect objects now moving on the feedback layer. With no layer it gives 0, so
    // Until can poll it at any moment.
    static int Flying() {
        int flying = 0;
        if (UiFeedback* layer = UiFeedback::Instance())
            for (const auto& o : layer->MovingObjects())
                if (o && o->getComponent<UiCollectObject>()) ++flying;
        return flying;
    }

    // Must stay above _run: the run is built from this directory's path and has to be destroyed
    // before it.
    engine::test::TempDir _dir;
    test::TutorialRun _run;
};

TEST_P(TutorialPicturesTest, EveryStageOfTheFirstLevel) {
    ASSERT_TRUE(_run.Ready());
    const auto& links = _run.Tutorial()->GetLinks();
    _run.Seconds(0.9f);  // the hand half way along its slide
    Picture("1_aim");
    _run.ReleaseAway();
    _run.ReleaseAway();
    Picture("2_hint");
    const float target = _run.Thrower()->TargetFtueBlobPosition().x;
    // The finger stays down so the picture catches the moment before the release, which must then
    // happen at the same x.
    _run.SlideAndHold(0.f, target + 0.4f, 0.03f);
    _run.Seconds(0.3f);
    Picture("3_release");
    _run.Release(target + 0.4f);
    ASSERT_TRUE(_run.Until([] { return Flying() >= 3; }, 200));
    Picture("4_carve_shards");
    ASSERT_TRUE(_run.Until([&] { return links.tutoMergeGo->activeInHierarchy(); }, 200));
    _run.Seconds(0.7f);
    Picture("5_merge1");
    _run.Tap(links.next1.get());
    _run.Seconds(0.7f);
    Picture("6_merge2");
    _run.Tap(links.next2.get());
    _run.Seconds(0.7f);
    Picture("7_merge3");
    _run.Tap(links.start.get());
    _run.Seconds(1.6f);
    Picture("8_goal");

    EnemyController* enemy = GameManager::Instance()->Enemy();
    // The offsets cycle through -0.7, 0 and 0.7 around the enemy's centre. The limit of 12 hits
    // keeps the loop finite if progress does not reach zero.
    for (int i = 0; i < 12 && enemy->LastProgress() > 0.f; ++i) {
        enemy->Hit(BlobFamily::Fire, 3,
                   enemy->GravityCenter() + glm::vec2(0.7f * static_cast<float>(i % 3) - 0.7f, -0.5f));
        _run.Frames(2);
    }
    ASSERT_TRUE(_run.Until([] { return MenuVictory::Instance()->IsShownOrAlmost(); }, 600));
    // Shards left from the hits would be counted as victory shards, so the count first has to drop
    // to zero before four new ones are awaited.
    _run.Until([] { return Flying() == 0; }, 200);
    ASSERT_TRUE(_run.Until([] { return Flying() >= 4; }, 90));
    _run.Seconds(0.25f);  // half way to the gauge
    Picture("9_victory_shards");
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialPicturesTest, ::testing::Values(Size{540, 960}, Size{1080, 2340}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace Game::UI

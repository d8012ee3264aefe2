// Collect effects in the real game: the shards of a carve fly from the crater into the HUD's counter while
// it counts up, and the victory screen's shards fly into the capsule gauge as it fills; everything they
// showed goes back, and the overlay camera's count with it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/enemy/EnemyController.h"
#include "menus/MenuManager.h"
#include "menus/feedback/UiCollectObject.h"
#include "menus/feedback/UiFeedback.h"
#include "screens/MenuVictory.h"
#include "screens/ProgressionMenu.h"
#include "tests/engine/io/TempDir.h"
#include "tests/screens/TutorialRun.h"

namespace Game::UI {
namespace {

using BrannicTools::Menus::Animations::UiCollectObject;
using BrannicTools::Menus::Animations::UiFeedback;

// _dir is declared before _run, whose constructor needs its path, so each test plays from its own
// data directory.
class CollectEffectsTest : public ::testing::Test {
  protected:
    CollectEffectsTest() : _run(_dir.path() / "data", 540, 960) {}

    // A snapshot of the shards in flight, empty while there is no feedback layer. Landed shards
    // drop out, so the tests ask again after each frame instead of keeping the pointers.
    static std::vector<engine::RectTransform*> Flying() {
        std::vector<engine::RectTransform*> flying;
        if (UiFeedback* layer = UiFeedback::Instance())
            for (const auto& o : layer->MovingObjects())
                if (o && o->getComponent<UiCollectObject>())
                    flying.push_back(o->getComponent<engine::RectTransform>());
        return flying;
    }
    static int Showing() { return BrannicTools::Menus::MenuManager::Instance()->ScreenSpaceMenusShowing(); }
    // Parses the number the player sees, so it can lag behind the shards won; text that is not a
    // number would throw.
    static int Counter() { return std::stoi(ProgressionMenu::Instance()->GetLinks().shardsCount->text()); }

    engine::test::TempDir _dir;
    test::TutorialRun _run;
};

TEST_F(CollectEffectsTest, ShardsOfACarveFlyIntoTheHudCounterWhileItCountsUp) {
    ASSERT_TRUE(_run.Ready());
    ASSERT_NE(UiFeedback::Instance(), nullptr);
    EXPECT_EQ(Showing(), 0);
    _run.ThrowAtTheMarker();
    // The guided throw merges with the waiting blob: the carve sends its shards.
    ASSERT_TRUE(_run.Until([] { return !Flying().empty(); }, 300)) << "no shard flew";
    EXPECT_GT(Showing(), 0) << "the overlay camera is on while shards fly";
    EXPECT_EQ(Counter(), 0) << "the first shard is still on its way";

    engine::RectTransform* icon = ProgressionMenu::Instance()->GetLinks().shardsTarget.get();
    ASSERT_NE(icon, nullptr);
    // Converted to the layer's coordinates, so that it can be compared with the shards' anchored
    // positions.
    const glm::vec2 counter = UiFeedback::Instance()->GetPositionFromRectTransform(*icon);
    int flown = 0, rising = 0, last = 0;
    float nearest = 1e9f;
    // Steps one frame at a time, since a shard is near the icon only briefly. The loop ends once
    // shards have been seen and are gone, or after 150 frames.
    for (int i = 0; i < 150 && !(Flying().empty() && flown > 0); ++i) {
        _run.Frames(1);
        for (engine::RectTransform* shard : Flying())
            nearest = std::min(nearest, glm::length(shard->anchoredPosition() - counter));
        flown = std::max(flown, static_cast<int>(Flying().size()));
        // Counts the frames in which the number rose, not by how much: a single jump from 0 to 12
        // counts once, so reaching 5 needs a gradual count.
        if (Counter() > last) ++rising;
        last = Counter();
    }
    EXPECT_TRUE(Flying().empty());
    EXPECT_LT(nearest, 40.f) << "the shards land on the counter";
    EXPECT_GE(rising, 5) << "the count rises while they arrive";
    // Gives the counter time to finish after the last landing before it is compared with the total
    // won.
    _run.Seconds(0.5f);
    EXPECT_EQ(Counter(), ProgressionMenu::Instance()->GetWonShards());
    EXPECT_GT(Counter(), 0);
    EXPECT_EQ(Showing(), 0) << "every shard shown was counted out";
}

TEST_F(CollectEffectsTest, VictoryShardsFlyIntoTheCapsuleGaugeAsItFills) {
    ASSERT_TRUE(_run.Ready());
    EnemyController* enemy = GameManager::Instance()->Enemy();
    // Hits until no progress is left, at most 12 times. The index modulo 3 shifts the hit by -0.7,
    // 0 and 0.7 in turn, so the blows spread across the enemy instead of landing in one hole.
    for (int i = 0; i < 12 && enemy->LastProgress() > 0.f; ++i) {
        enemy->Hit(BlobFamily::Fire, 3,
                   enemy->GravityCenter() + glm::vec2(0.7f * static_cast<float>(i % 3) - 0.7f, -0.5f));
        _run.Frames(2);
    }
    ASSERT_TRUE(_run.Until([] { return MenuVictory::Instance()->IsShownOrAlmost(); }, 600));
    // Without this wait the next check could take shards still flying to the HUD for those of the
    // gauge. The result is not asserted; it only clears the way.
    _run.Until([] { return Flying().empty(); }, 200);  // the HUD's last shards
    const auto& links = MenuVictory::Instance()->GetLinks();
    ASSERT_TRUE(_run.Until([] { return !Flying().empty(); }, 60)) << "no shard flew into the gauge";
    const glm::vec2 gauge = UiFeedback::Instance()->GetPositionFromRectTransform(*links.gaugeTarget);
    float nearest = 1e9f;
    int most = 0;
    for (int i = 0; i < 120 && !Flying().empty(); ++i) {
        _run.Frames(1);
        // The largest number in the air in one frame, so three shards flying one after another
        // would not be enough.
        most = std::max(most, static_cast<int>(Flying().size()));
        for (engine::RectTransform* shard : Flying())
            nearest = std::min(nearest, glm::length(shard->anchoredPosition() - gauge));
    }
    EXPECT_TRUE(Flying().empty());
    EXPECT_GE(most, 3);
    EXPECT_LT(nearest, 40.f) << "they land where this win fills the gauge to";
}

}  // namespace
}  // namespace Game::UI

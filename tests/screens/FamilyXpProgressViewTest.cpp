// The capsule screen's XP bar: a reward that stays within the level fills the bar and counts up, one that
// pays for the next level shows the level-up group and runs past the level's XP with the bar full, rewards
// that come while the last one still counts add up, and the summary shows the sum.
#include <gtest/gtest.h>

#include <string>

#include "app/FamilyXpProgressViewTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "screens/FamilyXpProgressView.h"

namespace Game::UI {
namespace {

class FamilyXpProgressViewTest : public ui_test::UiTestScene {
  protected:
    FamilyXpProgressViewTest() : view(app::FamilyXpProgressViewTemplate::Build(&pixelCanvas()->object())) {}

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) frame();
    }
    const FamilyXpProgressView::Links& links() const { return view->GetLinks(); }
    std::string Text() const { return links().xpText->text(); }
    float Fill() const { return links().progressImage->fillAmount(); }

    FamilyXpProgressView* view;
};

TEST_F(FamilyXpProgressViewTest, ARewardWithinTheLevelFillsTheBarAndCountsUp) {
    view->Init(0, 7);
    EXPECT_EQ(Text(), "0/7");
    EXPECT_EQ(Fill(), 0.f);
    for (const auto* group :
         {&links().progressionGroup, &links().levelUpGroup, &links().textGroup, &links().summaryGroup})
        EXPECT_EQ((*group)->alpha(), 0.f);

    view->UpdateProgress(5);
    Seconds(0.5f);
    // The bar has faded in; the count waits for it.
    EXPECT_FLOAT_EQ(links().progressionGroup->alpha(), 1.f);
    EXPECT_FLOAT_EQ(links().textGroup->alpha(), 1.f);
    EXPECT_EQ(links().levelUpGroup->alpha(), 0.f);
    EXPECT_EQ(Text(), "0/7");
    Seconds(0.25f);
    EXPECT_GT(Fill(), 0.f);
    EXPECT_LT(Fill(), 5.f / 7.f);
    Seconds(0.35f);
    EXPECT_EQ(Text(), "5/7");
    EXPECT_FLOAT_EQ(Fill(), 5.f / 7.f);
    EXPECT_EQ(view->CurrentXp(), 5);
}

TEST_F(FamilyXpProgressViewTest, ARewardPayingForTheNextLevelShowsTheLevelUpAndRunsPastIt) {
    view->Init(5, 7);
    EXPECT_EQ(Text(), "5/7");
    view->UpdateProgress(5);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(links().levelUpGroup->alpha(), 1.f);
    EXPECT_EQ(links().progressionGroup->alpha(), 0.f);
    EXPECT_EQ(Text(), "10/7");
    EXPECT_EQ(Fill(), 1.f);
}

TEST_F(FamilyXpProgressViewTest, RewardsArrivingWhileTheLastOneCountsAddUp) {
    view->Init(0, 7);
    view->UpdateProgress(5);
    Seconds(0.3f);
    view->UpdateProgress(5);
    Seconds(0.5f);
    // The second reward pays for the level, though the first has not finished counting.
    EXPECT_FLOAT_EQ(links().levelUpGroup->alpha(), 1.f);
    Seconds(0.7f);
    EXPECT_EQ(Text(), "10/7");
    EXPECT_EQ(view->AddedXp(), 10);

    view->ShowSummary();
    Seconds(0.6f);
    EXPECT_EQ(links().summaryText->text(), "+10");
    EXPECT_FLOAT_EQ(links().summaryGroup->alpha(), 1.f);
    view->Hide();
    EXPECT_EQ(links().summaryGroup->alpha(), 0.f);
    EXPECT_EQ(links().levelUpGroup->alpha(), 0.f);
}

}  // namespace
}  // namespace Game::UI

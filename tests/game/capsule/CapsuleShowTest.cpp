// The capsule show in the authored game scene: which capsule comes next (the authored sequence, then random
// ones), how the stands are laid out and filled, a new family's reveal, and what taps do at every moment of
// the opening.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/capsule/CapsuleFeedbacks.h"
#include "game/capsule/CapsuleManager.h"
#include "game/capsule/RewardStands.h"
#include "game/capsule/Stand.h"
#include "screens/CapsuleMenu.h"
#include "screens/FamilyXpProgressView.h"
#include "tests/app/LevelPlayScene.h"

namespace Game {
namespace {

using app::testing::LevelPlayScene;
using F = BlobFamily;

class CapsuleShowTest : public ::testing::Test {
  protected:
    CapsuleShowTest() : manager(CapsuleManager::Instance()), menu(UI::CapsuleMenu::Instance()) {}

    RewardStands& Stands() const { return *manager->GetLinks().rewardStands; }
    Stand& TwoLayout(int k) const {
        return *Stands().GetLinks().twoFamiliesStands.at(static_cast<std::size_t>(k));
    }
    Stand& ThreeLayout(int k) const {
        return *Stands().GetLinks().threeFamiliesStands.at(static_cast<std::size_t>(k));
    }
    std::string Title() const { return menu->GetLinks().capsuleText->text(); }
    std::string RewardText() const { return menu->GetLinks().rewardText->text(); }

    // Prepares the capsule as the victory screen does and plays the opening until it waits for taps.
    void OpenUntilTaps(const CapsuleData& capsule) {
        manager->Init(capsule);
        manager->OpenCapsule();
        scene.Seconds(3.f);
        ASSERT_TRUE(manager->OpeningStarted());
    }
    // The two cracks and the burst after its wait, up to the end of the first reveal.
    void CrackAndBurst() {
        manager->Tap();
        manager->Tap();
        manager->Tap();
        scene.Seconds(1.4f);
        ASSERT_EQ(manager->OpeningStep(), 3);
    }
    void Reveal() {
        manager->Tap();
        scene.Seconds(0.5f);
    }

    LevelPlayScene scene;
    CapsuleManager* manager;
    UI::CapsuleMenu* menu;
};

TEST_F(CapsuleShowTest, TheAuthoredSequenceComesFirstThenEveryCapsuleIsDrawn) {
    ASSERT_TRUE(manager && menu);
    const std::vector<CapsuleData> authored = {{F::Fire, F::Ice, F::Water},
                                               {F::Water, F::Water, F::Plant},
                                               {F::Electric, F::Fire, F::Fire},
                                               {F::Rock, F::Rock, F::Rock, 10}};
    manager->SetCapsulesData(authored);
    for (int opened = 0; opened < 4; ++opened) {
        scene.save->OpenedCapsules = opened;
        EXPECT_EQ(manager->GetNextCapsuleData(), authored[static_cast<std::size_t>(opened)]) << opened;
        EXPECT_EQ(manager->NextCapsuleData(), authored[static_cast<std::size_t>(opened)]);
    }
    // Past the end (and for a damaged negative count), each call draws a new capsule.
    std::set<std::vector<int>> drawn;
    for (const int opened : {4, 5, 40, -3}) {
        scene.save->OpenedCapsules = opened;
        for (int call = 0; call < 8; ++call) {
            const CapsuleData capsule = manager->GetNextCapsuleData();
            EXPECT_EQ(capsule.Price(), CapsuleData::kGeneratedPrice);
            std::vector<int> slots;
            for (const F family : capsule.Slots()) slots.push_back(static_cast<int>(family));
            drawn.insert(slots);
        }
    }
    EXPECT_GT(drawn.size(), 20u);
}

TEST_F(CapsuleShowTest, TwoFamiliesUseTheirLayoutAndAFamilyNamedTwiceFillsItsStandTwice) {
    OpenUntilTaps({F::Fire, F::Fire, F::Water});
    EXPECT_EQ(menu->FamiliesCount(), 2);
    EXPECT_EQ(TwoLayout(0).Family(), F::Fire);
    EXPECT_EQ(TwoLayout(0).Capacity(), 10);
    EXPECT_EQ(TwoLayout(0).Blobs().size(), 10u);
    EXPECT_EQ(TwoLayout(1).Family(), F::Water);
    EXPECT_EQ(TwoLayout(1).Capacity(), 5);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(ThreeLayout(k).Blobs().empty());

    CrackAndBurst();
    EXPECT_EQ(TwoLayout(0).CurrentBlobsCount(), 5);
    EXPECT_EQ(TwoLayout(0).LastFillClip(), "Fill1");
    Reveal();
    EXPECT_EQ(TwoLayout(0).CurrentBlobsCount(), 10);
    EXPECT_EQ(TwoLayout(0).LastFillClip(), "Fill2");
    Reveal();
    EXPECT_EQ(TwoLayout(1).CurrentBlobsCount(), 5);
    EXPECT_EQ(TwoLayout(1).LastFillClip(), "Fill1");
    EXPECT_EQ(menu->ViewOf(F::Fire)->AddedXp(), 10);
    EXPECT_EQ(menu->ViewOf(F::Water)->AddedXp(), 5);

    // The summary, then its panel with the way on.
    EXPECT_FALSE(menu->GetLinks().summaryPanel->activeSelf());
    scene.Seconds(1.7f);
    EXPECT_TRUE(menu->GetLinks().summaryPanel->activeSelf());
    EXPECT_EQ(menu->ViewOf(F::Fire)->GetLinks().summaryText->text(), "+10");
}

TEST_F(CapsuleShowTest, ANewFamilyIsRevealedWithTheSpecialVortexAndTheBadge) {
    OpenUntilTaps({F::Ice, F::Fire, F::Water});
    const UI::FamilyXpProgressView* ice = menu->ViewOf(F::Ice);
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->GetLinks().xpText->text(), "0/7");
    EXPECT_TRUE(ThreeLayout(0).IsNew());
    EXPECT_FALSE(ThreeLayout(1).IsNew());
    const engine::ParticleSystem* special =
        manager->GetLinks().capsuleFeedbacks->GetLinks().specialVortexFx.get();

    manager->Tap();
    manager->Tap();
    manager->Tap();
    scene.Seconds(0.85f);
    // Burst: the next reward is the new family.
    EXPECT_TRUE(manager->CapsuleExploded());
    EXPECT_TRUE(special->isPlaying());
    scene.Seconds(0.5f);
    EXPECT_TRUE(menu->IsBadgeFollowing());
    scene.Seconds(1.f);
    EXPECT_FLOAT_EQ(menu->GetLinks().badgeGroup->alpha(), 1.f);
    EXPECT_EQ(ice->GetLinks().xpText->text(), "5/7");
    // The next reward is an owned family: the special vortex stops.
    EXPECT_FALSE(special->isPlaying());
}

TEST_F(CapsuleShowTest, ACapsuleOfOneFamilyFillsTheFirstStandOfThreeThreeTimes) {
    OpenUntilTaps({F::Bomb, F::Bomb, F::Bomb});
    EXPECT_EQ(menu->FamiliesCount(), 1);
    EXPECT_EQ(ThreeLayout(0).Capacity(), 15);
    EXPECT_EQ(ThreeLayout(0).Blobs().size(), 15u);
    ASSERT_TRUE(menu->ViewOf(F::Bomb));
    CrackAndBurst();
    Reveal();
    Reveal();
    EXPECT_EQ(ThreeLayout(0).CurrentBlobsCount(), 15);
    EXPECT_EQ(ThreeLayout(0).LastFillClip(), "Fill3");
    EXPECT_EQ(menu->ViewOf(F::Bomb)->AddedXp(), 15);
    EXPECT_EQ(RewardText(), "3/3 Rewards");
}

TEST_F(CapsuleShowTest, TapsCountOnlyWhenTheShowWaitsForThem) {
    manager->Init({F::Fire, F::Water, F::Plant});
    EXPECT_EQ(Title(), "Capsule Available");
    manager->OpenCapsule();
    scene.Seconds(1.5f);
    // Still spinning in: nothing.
    manager->Tap();
    EXPECT_FALSE(manager->OpeningStarted());
    EXPECT_EQ(manager->OpeningStep(), 0);
    scene.Seconds(1.5f);
    ASSERT_TRUE(manager->OpeningStarted());
    EXPECT_EQ(Title(), "New Capsule");
    EXPECT_EQ(RewardText(), "");

    manager->Tap();
    manager->Tap();
    EXPECT_EQ(manager->OpeningStep(), 2);
    manager->Tap();
    EXPECT_TRUE(manager->BurstPending());
    scene.Seconds(0.3f);
    EXPECT_FALSE(manager->CapsuleExploded());
    // A tap during the wait bursts the capsule at once.
    manager->Tap();
    EXPECT_TRUE(manager->CapsuleExploded());
    EXPECT_FALSE(manager->BurstPending());
    // Until the first reveal is out, taps change nothing.
    for (int i = 0; i < 5; ++i) {
        manager->Tap();
        scene.Frames(2);
    }
    EXPECT_EQ(manager->OpeningStep(), 2);
    scene.Seconds(0.5f);
    EXPECT_EQ(manager->OpeningStep(), 3);
    EXPECT_EQ(RewardText(), "1/3 Rewards");
    EXPECT_EQ(Title(), "");

    // Rapid taps during a reveal start no other; the first tap after it does.
    manager->Tap();
    EXPECT_TRUE(manager->StepInProgress());
    for (int i = 0; i < 4; ++i) {
        scene.Frames(3);
        manager->Tap();
    }
    scene.Seconds(0.2f);
    EXPECT_EQ(manager->OpeningStep(), 4);
    EXPECT_EQ(RewardText(), "2/3 Rewards");
    manager->Tap();
    scene.Seconds(0.4f);
    EXPECT_EQ(manager->OpeningStep(), 5);
    EXPECT_EQ(RewardText(), "3/3 Rewards");
    // Every reward is out: taps are ignored.
    manager->Tap();
    scene.Seconds(0.5f);
    EXPECT_EQ(manager->OpeningStep(), 5);
    EXPECT_EQ(Stands().RewardStep(), 3);
}

TEST_F(CapsuleShowTest, ARealTouchAnywhereCracksTheCapsule) {
    OpenUntilTaps({F::Fire, F::Water, F::Plant});
    scene.touch.injectDown(0, {100.f, 800.f});
    scene.Frames(2);
    scene.touch.injectUp(0, {100.f, 800.f});
    scene.Frames(2);
    EXPECT_EQ(manager->OpeningStep(), 1);
    EXPECT_GT(manager->GetLinks().capsuleFeedbacks->CracksIntensity(), 0.f);
}

}  // namespace
}  // namespace Game

// The victory screen's capsule gauge over three wins (a third each, full on the third and stored empty), the
// step rule on its own, and what the open button grants before the capsule is opened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "screens/FillBox.h"
#include "screens/MenuVictory.h"
#include "tests/app/LevelPlayScene.h"

namespace Game::UI {
namespace {

using app::testing::LevelPlayScene;

bool Active(const engine::Ref<engine::Button>& button) {
    return button && button->object().activeInHierarchy();
}

// The gauge value as the save file holds it.
std::string SavedGauge(const LevelPlayScene& scene) {
    const std::string text = scene.SavedText();
    const auto at = text.find("\"CapsuleFillBoxAmount\":");
    return at == std::string::npos ? std::string() : text.substr(at + 23, text.find(',', at) - at - 23);
}

TEST(FillBoxTest, AStepReachingTheLastHundredthFillsTheGauge) {
    struct Case {
        float current, expected;
    };
    const Case cases[] = {{0.f, 0.33f}, {0.33f, 0.66f}, {0.66f, 1.f}, {0.7f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Single precision as the gauge keeps it: 0.66 + 0.33 lands on 0.99, not above it.
        EXPECT_EQ(FillBox::StepTarget(c.current, MenuVictory::kGaugeStep), c.expected);
    }
}

TEST(MenuVictoryTest, ThreeWinsStepTheGaugeAndTheThirdOffersTheCapsule) {
    LevelPlayScene scene;
    MenuVictory* victory = MenuVictory::Instance();
    ASSERT_TRUE(victory);
    const MenuVictory::Links& links = victory->GetLinks();
    const engine::Image* fill = links.fillBox->GetLinks().fillImage.get();
    const float expectedFill[] = {0.33f, 0.66f, 1.f};
    const char* expectedSaved[] = {"0.33", "0.66", "0"};
    for (int win = 0; win < 3; ++win) {
        SCOPED_TRACE(win);
        victory->SetWonShards(480);
        victory->Show();
        scene.Seconds(0.3f);
        // The buttons wait for the gauge.
        EXPECT_FALSE(Active(links.nextButton));
        EXPECT_FALSE(Active(links.openButton));
        scene.Seconds(0.4f);
        // The step is saved as soon as it starts, a full gauge as empty.
        EXPECT_EQ(SavedGauge(scene).substr(0, std::string(expectedSaved[win]).size()), expectedSaved[win]);
        scene.Seconds(1.2f);
        EXPECT_FLOAT_EQ(fill->fillAmount(), expectedFill[win]);
        EXPECT_EQ(Active(links.nextButton), win < 2);
        EXPECT_EQ(Active(links.openButton), win == 2);
        EXPECT_EQ(victory->NextCapsuleData().has_value(), win == 2);
        EXPECT_EQ(links.fillBox->GetLinks().amountText->text(), "480");
        victory->HideImmediately();
    }
    EXPECT_EQ(scene.save->CapsuleFillBoxAmount, 0.f);
}

TEST(MenuVictoryTest, OpeningGrantsTheCapsuleAndSavesBeforeTheShow) {
    LevelPlayScene scene;
    scene.save->CapsuleFillBoxAmount = 0.66f;
    MenuVictory* victory = MenuVictory::Instance();
    victory->Show();
    scene.Seconds(2.f);
    ASSERT_TRUE(victory->NextCapsuleData());
    const auto capsule = *victory->NextCapsuleData();
    victory->Open();
    EXPECT_EQ(scene.save->OpenedCapsules, 1);
    const std::string saved = scene.SavedText();
    EXPECT_NE(saved.find("\"OpenedCapsules\":1"), std::string::npos) << saved;
    for (const Game::BlobFamily family : capsule.Slots()) {
        SCOPED_TRACE(static_cast<int>(family));
        bool owned = false;
        for (const auto& record : scene.save->InventoryFamilies)
            owned = owned || (record.Id == Game::InventoryRecords::ToSave(family) && record.Xp > 0);
        EXPECT_TRUE(owned);
    }
}

}  // namespace
}  // namespace Game::UI

// The rules of a level in the authored game scene: the saved level number against the victory screen, a loss
// still pending when the enemy falls, and the low-blob warning.
#include <gtest/gtest.h>

#include <string>

#include "TestLifetime.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/enemy/EnemyController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "screens/ProgressionMenu.h"
#include "tests/app/LevelPlayScene.h"

namespace Game {
namespace {

using app::testing::LevelPlayScene;

class GameManagerTest : public ::testing::Test {
  protected:
    // Merges at the enemy's middle until it is destroyed, as the last merges of a level would carve it.
    void DestroyEnemy() {
        EnemyController* enemy = scene.Enemy();
        ASSERT_TRUE(enemy);
        for (int i = 0; i < 8 && enemy->LastProgress() > 0.f; ++i)
            enemy->Hit(BlobFamily::Bomb, 3,
                       enemy->GravityCenter() + glm::vec2(0.6f * static_cast<float>(i % 3) - 0.6f, 0.f));
        ASSERT_LE(enemy->LastProgress(), 0.f);
    }
    // What the thrower tells the rules at every throw.
    void Throw(int count = 1) {
        for (int i = 0; i < count; ++i) scene.Thrower()->OnBlobThrown.invoke();
    }
    static bool Shown(const BrannicTools::Menus::Menu* menu) { return menu && menu->IsShownOrAlmost(); }
    std::string SavedLevelField() const {
        const std::string text = scene.SavedText();
        const auto at = text.find("\"LevelToLoad\":");
        return at == std::string::npos ? std::string() : text.substr(at + 14, text.find(',', at) - at - 14);
    }

    LevelPlayScene scene{4};
};

TEST_F(GameManagerTest, WinningSavesTheNextLevelBeforeTheVictoryScreenShows) {
    ASSERT_TRUE(scene.LoadLevel(4));
    scene.Rules()->StartGame();
    std::string savedWhenShown;
    UI::MenuVictory* victory = UI::MenuVictory::Instance();
    ASSERT_TRUE(victory);
    victory->events.OnShowStart.add(test::TestLifetime(), [&] { savedWhenShown = SavedLevelField(); });

    DestroyEnemy();
    EXPECT_EQ(scene.Rules()->State(), GameManager::RunState::Won);
    EXPECT_FALSE(scene.Rules()->IsGameStarted());
    EXPECT_EQ(SavedLevelField(), "5");
    EXPECT_FALSE(Shown(victory));

    // Two seconds to the enemy's explosion, one more to the screen.
    scene.Seconds(2.5f);
    EXPECT_FALSE(Shown(victory));
    scene.Seconds(1.f);
    EXPECT_TRUE(Shown(victory));
    EXPECT_EQ(savedWhenShown, "5");
    EXPECT_EQ(victory->WonShards(), scene.Rules()->MaxShards());
    EXPECT_FALSE(Shown(UI::ProgressionMenu::Instance()));

    // A later carve reports a destroyed enemy again; the level is over and nothing moves.
    scene.Enemy()->OnEnemyDestroyed.invoke();
    EXPECT_EQ(scene.save->LevelToLoad, 5);
}

TEST_F(GameManagerTest, ALossStillWaitingForTheBlobsNeverOverridesAWin) {
    ASSERT_TRUE(scene.LoadLevel(4));
    scene.Rules()->StartGame();
    Throw(scene.Rules()->BlobCount());
    EXPECT_EQ(scene.Rules()->BlobLeft(), 0);
    // The last blob carves the last of the enemy while the rules wait for every blob to rest.
    DestroyEnemy();
    scene.Seconds(6.f);

    EXPECT_EQ(scene.Rules()->State(), GameManager::RunState::Won);
    EXPECT_TRUE(Shown(UI::MenuVictory::Instance()));
    EXPECT_FALSE(Shown(UI::MenuDefeat::Instance()));
    EXPECT_EQ(scene.save->LevelToLoad, 5);
}

TEST_F(GameManagerTest, LosingKeepsTheLevelAndShowsTheDefeatScreenOnceTheBlobsRest) {
    ASSERT_TRUE(scene.LoadLevel(4));
    scene.Rules()->StartGame();
    Throw(scene.Rules()->BlobCount());
    scene.Seconds(0.4f);
    EXPECT_EQ(scene.Rules()->State(), GameManager::RunState::Playing);
    scene.Seconds(3.f);
    EXPECT_EQ(scene.Rules()->State(), GameManager::RunState::Lost);
    EXPECT_TRUE(Shown(UI::MenuDefeat::Instance()));
    EXPECT_EQ(SavedLevelField(), "4");
}

TEST_F(GameManagerTest, TheWarningShowsFromTheTenthFromLastBlobOnAndStays) {
    ASSERT_TRUE(scene.LoadLevel(0));  // the tutorial level: twelve blobs, play on at once
    ASSERT_EQ(scene.Rules()->BlobCount(), 12);
    UI::ProgressionMenu* hud = UI::ProgressionMenu::Instance();
    engine::Object* warning = hud->GetLinks().warning.get();
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->activeSelf());

    Throw();
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_EQ(hud->GetLinks().blobCount->text(), "11");
    Throw();
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(hud->GetLinks().blobCount->text(), "10");
    Throw(3);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(hud->GetLinks().blobCount->text(), "7");
}

TEST_F(GameManagerTest, ThrowsBeforePlayStartsCountForNothing) {
    ASSERT_TRUE(scene.LoadLevel(4));  // from the fourth level on, play waits for the home screen
    EXPECT_EQ(scene.Rules()->State(), GameManager::RunState::Menu);
    Throw(3);
    EXPECT_EQ(scene.Rules()->BlobLeft(), scene.Rules()->BlobCount());
}

}  // namespace
}  // namespace Game

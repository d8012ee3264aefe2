// The level's screens picture the squad being played, not a fixed family: the blob counter and the defeat
// screen's sad blob are of the squad's families, and the victory screen's count says it counts shards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArtCatalog.h"
#include "game/player/PlayerController.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuVictory.h"
#include "tests/app/LevelPlayScene.h"

namespace Game::UI {
namespace {

using app::testing::LevelPlayScene;

bool OfTheSquad(const std::string& sprite, const std::vector<BlobFamily>& squad) {
    return std::any_of(squad.begin(), squad.end(), [&](BlobFamily family) {
        for (int level = kMinBlobLevel; level <= kMaxBlobLevel; ++level)
            if (sprite == ArtCatalog::BlobBody(family, level)) return true;
        return false;
    });
}

TEST(SquadPicturesTest, TheCounterAndTheDefeatScreenShowTheSquadsOwnFamilies) {
    // The second tutorial level throws Fire, Ice and Electric: no Water.
    LevelPlayScene scene(1);
    ASSERT_TRUE(scene.LoadLevel(1));
    scene.Seconds(1.f);
    const std::vector<BlobFamily> squad = scene.Thrower()->Families();
    ASSERT_EQ(std::count(squad.begin(), squad.end(), BlobFamily::Water), 0);
    const std::string counter = scene.engine.find("BlobIcon")->getComponent<engine::Image>()->sprite();
    EXPECT_TRUE(OfTheSquad(counter, squad)) << counter;

    for (int left = scene.Rules()->BlobLeft(); left > 0; --left) scene.Thrower()->OnBlobThrown.invoke();
    scene.Seconds(3.4f);
    ASSERT_TRUE(MenuDefeat::Instance()->IsShownOrAlmost());
    const std::string mascot = MenuDefeat::Instance()->GetLinks().mascot->sprite();
    EXPECT_TRUE(OfTheSquad(mascot, squad)) << mascot;
}

TEST(SquadPicturesTest, TheVictoryCountIsLabelledAsShards) {
    LevelPlayScene scene(0);
    ASSERT_TRUE(scene.LoadLevel(0));
    MenuVictory* victory = MenuVictory::Instance();
    ASSERT_NE(victory, nullptr);
    // The caption over the capsule gauge's "+N" count.
    const engine::Text* caption = nullptr;
    for (const engine::Text* text : victory->object().getComponentsInChildren<engine::Text>(true))
        if (text->object().name() == "Caption" && text->object().parent()->name() == "FillBox")
            caption = text;
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->text().find("Shards"), std::string::npos) << caption->text();
}

}  // namespace
}  // namespace Game::UI

/*
 * Drives the squad screen of a headless game and follows each change through the slots and cards,
 * the live save record, the file on disk and the play scene. Each test calls Start first, which
 * boots a game from a written Setup and leaves the opened screen in `squad`. Changing the squad
 * takes two steps: tap the card of an owned family outside it, which starts picking mode, then tap
 * the place it should take. Game time passes only through `run`, so a direct press() is checked
 * before another frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/io/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/level/GameScene.h"
#include "progression/InventoryBlobData.h"
#include "progression/InventoryCatalog.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "screens/BlobCard.h"
#include "screens/FamilyInfoMenu.h"
#include "screens/FamilySlot.h"
#include "screens/RegisteredMenu.h"
#include "screens/SquadMenu.h"
#include "screens/SquadScreenRun.h"
#include "screens/SquadSlot.h"

namespace Game::UI {
namespace {

using engine::HapticPreset;
using test::SquadScreenRun;
using SaveFamily = SquadScreenRun::SaveFamily;

// Returns a copy, so a team taken before a tap can be compared with the live record after it.
std::vector<SaveFamily> Team(const SquadScreenRun::PlayerSave& save) {
    return save.TeamIds;
}

// The squad screen of a player who owns Ice besides the starting three, opened from the home screen.
class SquadMenuTest : public ::testing::Test {
  protected:
    // Returns void because the ASSERT macros need that, so the screen is handed over through
    // `squad`. Slots, cards and menus taken from an earlier Start are dead after this call.
    void Start(SquadScreenRun::Setup setup, const std::string& folder = "data") {
        run.reset();
        run = std::make_unique<SquadScreenRun>(dir.path() / folder, setup);
        ASSERT_TRUE(run->ok());
        squad = run->OpenSquad();
        ASSERT_NE(squad, nullptr);
        ASSERT_TRUE(squad->IsShownOrAlmost());
        // Drops the haptics of booting and opening the screen, so a test's first NewHaptics holds
        // just what its own taps caused.
        run->NewHaptics();
    }
    // Leaves the team at the Setup's default of Fire, Water and Plant, which makes Ice the one
    // family owned but not equipped. Its 5 XP is short of the 7 an upgrade takes. Ice has to stay
    // at index 3, where the badge test changes its XP.
    static SquadScreenRun::Setup WithIce(bool iceNew = false, int fireXp = 0) {
        SquadScreenRun::Setup setup;
        setup.families = {{SaveFamily::Fire, fireXp, 1, false},
                          {SaveFamily::Water, 0, 1, false},
                          {SaveFamily::Plant, 0, 1, false},
                          {SaveFamily::Ice, 5, 1, iceNew}};
        return setup;
    }
    FamilySlot& Slot(BlobFamily family) { return *squad->FamilySlotOf(family); }
    engine::Object& Card(BlobFamily family) { return Slot(family)._blobCard->object(); }
    // The file on disk, not the live record: what a restart would find.
    SquadScreenRun::PlayerSave Reloaded() {
        SquadScreenRun::PlayerSave saved;
        // The fresh record takes the live one's configuration so that Load goes to the same file;
        // run must still be alive here.
        saved.saveConfig = run->Save()->saveConfig;
        EXPECT_TRUE(saved.Load());
        return saved;
    }

    engine::test::TempDir dir{engine::test::TempDir::memoryBase()};
    std::unique_ptr<SquadScreenRun> run;
    // Not owned: it points into the game held by run and is stale once run is reset.
    SquadMenu* squad = nullptr;
};

TEST_F(SquadMenuTest, LockedSlotsHideTheirCardsAndTheSquadPlacesShowTheSavedSquad) {
    Start(WithIce());
    for (int value = 0; value < kBlobFamilyCount; ++value) {
        const auto family = static_cast<BlobFamily>(value);
        const bool owned = family == BlobFamily::Fire || family == BlobFamily::Water ||
                           family == BlobFamily::Plant || family == BlobFamily::Ice;
        SCOPED_TRACE(value);
        EXPECT_EQ(Slot(family).IsLocked(), !owned);
        EXPECT_EQ(Card(family).activeInHierarchy(), owned);
        // Ice is owned yet outside the squad, so a selection mark that merely followed ownership
        // would fail here.
        const bool inSquad = owned && family != BlobFamily::Ice;
        EXPECT_EQ(Slot(family)._selectionLayout->activeSelf(), inSquad);
        EXPECT_EQ(Slot(family).InventoryBlobData()->IsEquipped, inSquad);
    }
    const BlobFamily squadOrder[] = {BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant};
    for (int place = 0; place < SquadMenu::kPlaces; ++place)
        EXPECT_EQ(squad->SquadSlotAt(place)->Id(), squadOrder[place]);
    EXPECT_EQ(Slot(BlobFamily::Ice)._xpProgressText->text(), "5/7");
}

TEST_F(SquadMenuTest, ASquadPlaceTappedWithNothingPickedOnlyBuzzes) {
    Start(WithIce());
    const auto before = Team(*run->Save());
    run->Tap(squad->SquadSlotAt(1)->object());
    // Comparing the whole list also rules out any second haptic besides the failure one.
    EXPECT_EQ(run->NewHaptics(), std::vector<HapticPreset>{HapticPreset::Failure});
    EXPECT_EQ(Team(*run->Save()), before);
    EXPECT_EQ(squad->SelectedFamilySlot(), nullptr);
    EXPECT_FALSE(squad->SquadSlotAt(0)->IsWiggling());
}

TEST_F(SquadMenuTest, TheEquippedCardIsRefusedWithANoticeThatASecondTapDoesNotRestart) {
    Start(WithIce());
    run->Tap(Card(BlobFamily::Water));
    EXPECT_EQ(run->NewHaptics(), std::vector<HapticPreset>{HapticPreset::Failure});
    EXPECT_TRUE(squad->EquippedNoticeShowing());
    EXPECT_EQ(squad->SelectedFamilySlot(), nullptr) << "an equipped family is not picked";

    run->Seconds(0.5f);
    run->Tap(Card(BlobFamily::Fire));
    EXPECT_EQ(run->NewHaptics(), std::vector<HapticPreset>{HapticPreset::Failure});
    // The notice keeps the first tap's second: it goes 1 s after that tap, not 1 s after the second.
    run->Seconds(0.45f);
    // A tap takes 6 frames with the finger up on the third, at 60 frames a second. Since the first
    // tap's release 3 + 30 + 6 + 27 = 66 frames have passed, about 1.1 s, but since the second's
    // only 3 + 27 = 30, or 0.5 s. A restarted notice would still show.
    EXPECT_FALSE(squad->EquippedNoticeShowing());
}

TEST_F(SquadMenuTest, IcePutInWatersPlaceIsSavedMarkedAndThrownByThePlayScene) {
    Start(WithIce());
    run->Tap(Card(BlobFamily::Ice));
    ASSERT_EQ(squad->SelectedFamilySlot(), &Slot(BlobFamily::Ice));
    for (int place = 0; place < SquadMenu::kPlaces; ++place)
        EXPECT_TRUE(squad->SquadSlotAt(place)->IsWiggling());
    EXPECT_TRUE(squad->_switchText->activeSelf());

    // Place 1 is the middle one and holds Water, so Ice should replace Water and leave Fire and
    // Plant where they are.
    run->Tap(squad->SquadSlotAt(1)->object());
    run->Seconds(0.5f);
    const std::vector<SaveFamily> expected = {SaveFamily::Fire, SaveFamily::Ice, SaveFamily::Plant};
    EXPECT_EQ(Team(*run->Save()), expected);
    EXPECT_EQ(Team(Reloaded()), expected);
    EXPECT_FALSE(Slot(BlobFamily::Water)._selectionLayout->activeSelf());
    EXPECT_FALSE(Slot(BlobFamily::Water).InventoryBlobData()->IsEquipped);
    EXPECT_TRUE(Slot(BlobFamily::Ice)._selectionLayout->activeSelf());
    EXPECT_EQ(squad->SquadSlotAt(1)->Id(), BlobFamily::Ice);
    EXPECT_EQ(squad->SelectedFamilySlot(), nullptr);
    EXPECT_FALSE(squad->SquadSlotAt(1)->IsWiggling());
    EXPECT_FALSE(squad->_switchText->activeSelf());
    // The play scene was set up again: its middle display blob is Ice now.
    auto* scene = run->engine().findObjectOfType<GameScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->SceneBlob(1), nullptr);
    // Compares addresses: the middle place has to hold the very blob the scene keeps for Ice, not
    // one that looks like it.
    EXPECT_EQ(scene->SceneBlob(1), scene->SceneBlobs().at(BlobFamily::Ice).get());
}

TEST_F(SquadMenuTest, TheUnselectTapGivesThePickUp) {
    Start(WithIce());
    run->Tap(Card(BlobFamily::Ice));
    ASSERT_NE(squad->SelectedFamilySlot(), nullptr);
    // Pressed on the button itself, not by a scripted touch as Tap does, so no frame runs until
    // the half second below.
    squad->_unselectButton->press();
    run->Seconds(0.5f);
    EXPECT_EQ(squad->SelectedFamilySlot(), nullptr);
    EXPECT_FALSE(squad->_selectionLayer->activeSelf());
    EXPECT_TRUE(Slot(BlobFamily::Ice)._slotLayout->activeSelf());
    const std::vector<SaveFamily> unchanged = {SaveFamily::Fire, SaveFamily::Water, SaveFamily::Plant};
    EXPECT_EQ(Team(*run->Save()), unchanged);
}

// The first select, info or upgrade of a new family's card takes its badge away and clears the saved flag at
// once; the badge is there until then.
TEST_F(SquadMenuTest, TheNewBadgeGoesAtTheFirstSelectInfoOrUpgrade) {
    enum class Action { Select, Info, Upgrade };
    for (const Action action : {Action::Select, Action::Info, Action::Upgrade}) {
        SCOPED_TRACE(static_cast<int>(action));
        SquadScreenRun::Setup setup = WithIce(true);
        setup.families[3].Xp = 7;  // Ice can upgrade
        // Each action gets its own folder, data0 to data2, so a flag cleared and saved by one
        // cannot be read back by the next.
        Start(setup, "data" + std::to_string(static_cast<int>(action)));
        FamilySlot& ice = Slot(BlobFamily::Ice);
        ASSERT_TRUE(ice.IsNew());
        // Without this, the checks after the action would also pass for a badge that had never
        // been shown.
        ASSERT_TRUE(ice._newBadge->activeSelf());
        switch (action) {
            case Action::Select:
                run->Tap(Card(BlobFamily::Ice));
                break;
            case Action::Info:
                run->Tap(ice._infoButton->object());
                break;
            case Action::Upgrade:
                run->Tap(ice._upgradeButton->object());
                break;
        }
        EXPECT_FALSE(ice.IsNew());
        EXPECT_FALSE(ice._newBadge->activeSelf());
        const auto* record = InventoryRecords::Find(*run->Save(), BlobFamily::Ice);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->New);
        // Kept in a variable so that the save outlives the record pointer looked up in it.
        const auto saved = Reloaded();
        EXPECT_FALSE(InventoryRecords::Find(saved, BlobFamily::Ice)->New) << "saved at once";
        run.reset();
    }
}

TEST_F(SquadMenuTest, TheInfoScreenOffersEquipOnlyToAFamilyOutOfTheSquad) {
    Start(WithIce());
    run->Tap(Slot(BlobFamily::Water)._infoButton->object());
    FamilyInfoMenu* info = RegisteredMenu<FamilyInfoMenu>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsShownOrAlmost());
    EXPECT_EQ(info->Family(), BlobFamily::Water);
    EXPECT_EQ(info->_equipButtonText->text(), "Equipped");
    EXPECT_EQ(info->_equipButtonText->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_FALSE(info->_equipButton->interactable());
    EXPECT_EQ(info->_levelText->text(), "Level 1");
    // Taps go by screen position, so the info screen gets 0.6 s to leave before a slot is tapped
    // again.
    run->Tap(info->_closeButton->object());
    run->Seconds(0.6f);
    EXPECT_TRUE(info->IsHiddenOrAlmost());

    run->Tap(Slot(BlobFamily::Ice)._infoButton->object());
    run->Seconds(0.6f);
    EXPECT_EQ(info->Family(), BlobFamily::Ice);
    EXPECT_EQ(info->_equipButtonText->text(), "Equip");
    EXPECT_EQ(info->_equipButtonText->color(), engine::Color::white());
    EXPECT_TRUE(info->_equipButton->interactable());
    EXPECT_EQ(info->_progressText->text(), "5/7");
    run->Tap(info->_equipButton->object());
    run->Seconds(0.6f);
    EXPECT_TRUE(info->IsHiddenOrAlmost());
    // Equip picks Ice just as a tap on its card would; the place it takes is still to be chosen.
    EXPECT_EQ(squad->SelectedFamilySlot(), &Slot(BlobFamily::Ice)) << "equip starts picking mode";
    EXPECT_TRUE(squad->SquadSlotAt(0)->IsWiggling());
}

TEST_F(SquadMenuTest, AnUpgradeOfASquadFamilyRefreshesItsPlaceAndThePlaySceneAndTakesOnePressAtATime) {
    Start(WithIce(false, 40));  // enough XP for several levels
    FamilySlot& fire = Slot(BlobFamily::Fire);
    ASSERT_TRUE(fire._upgradeButtonGroup->activeSelf());
    run->Tap(fire._upgradeButton->object());
    // The level rises within the tap's 6 frames, while the effect is still playing.
    EXPECT_EQ(fire.InventoryBlobData()->UpgradeLevel(), 2);
    EXPECT_EQ(InventoryRecords::Find(Reloaded(), BlobFamily::Fire)->UpgradeLevel, 2) << "saved at once";
    EXPECT_EQ(squad->SquadSlotAt(0)->_blobCard->_levelText->text(), "LV2");
    EXPECT_EQ(fire._blobCard->_levelText->text(), "LV2");
    EXPECT_EQ(fire._upgradeText->text(), "Range +16\nPower +6");
    EXPECT_GT(fire._upgradeTextGroup->alpha(), 0.5f);
    // Fire stands in place 0, and the play scene's label for it counts from one.
    auto* label = run->engine().find("Blob1LevelText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "Level 2");

    // While the effect plays a second press is refused; once it is over the next one is taken.
    ASSERT_TRUE(fire.IsUpgrading());
    fire._upgradeButton->press();
    EXPECT_EQ(fire.InventoryBlobData()->UpgradeLevel(), 2);
    run->Seconds(2.f);
    EXPECT_FALSE(fire.IsUpgrading());
    fire._upgradeButton->press();
    // No frame has run since the press, so the level and the text have to change within the press
    // itself.
    EXPECT_EQ(fire.InventoryBlobData()->UpgradeLevel(), 3);
    EXPECT_EQ(fire._upgradeText->text(), "Range +17\nPower +7");
}

}  // namespace
}  // namespace Game::UI

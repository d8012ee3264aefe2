// The meta game played through in the real game, headless, with touches on the live screens: a player who
// has just found Ice in a capsule and has the XP to upgrade Fire opens the home screen with both tutorials,
// upgrades Fire on the squad screen, opens Ice's details, equips it into Water's place and plays; the level
// then throws Ice, and Fire at its new level.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/blob/Blob.h"
#include "game/data/BlobData.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerController.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "save/SerializationManager.h"
#include "screens/BlobCard.h"
#include "screens/CapsuleUpgradeFTUEMenu.h"
#include "screens/FamilyInfoMenu.h"
#include "screens/FamilySlot.h"
#include "screens/HomeTabButton.h"
#include "screens/MainMenu.h"
#include "screens/RegisteredMenu.h"
#include "screens/SquadFTUEMenu.h"
#include "screens/SquadMenu.h"
#include "screens/SquadSlot.h"
#include "tests/engine/io/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using BrannicTools::Core::Save::InventoryFamily;
using BrannicTools::Core::Save::PlayerSave;
using SaveFamily = BrannicTools::Core::Save::BlobFamily;
using Game::BlobFamily;
using Game::UI::RegisteredMenu;

// At the fixed step of 1/30 s these 1800 frames are one minute of game time. They bound a run in
// which a step waits for a screen that never opens; a run that gets through asks to quit sooner.
constexpr int kMaxFrames = 30 * 60;
// The checks at the end need both Fire and Ice among these throws, so a smaller number could leave
// one of them out.
constexpr int kThrows = 14;

// What the run went through, as the frame hook saw it.
struct Journey {
    bool bothTutorials = false;
    bool cardsShown = false;
    int savedFireLevel = 0;
    std::string floatingText;
    std::vector<SaveFamily> savedTeam;
    std::string fireLevelLabel;
    std::optional<BlobFamily> infoShownFor;
    bool pickedAfterEquip = false;
    bool played = false;
    std::map<BlobFamily, std::vector<float>> thrown;  // stat rate of each blob thrown, by family
};

// Reads the file from disk afresh, so the checks see what the game has really written. A failed
// read is reported as a test failure, and the caller still gets a save object to go on with.
PlayerSave ReadSave(const fs::path& data) {
    PlayerSave save;
    save.saveConfig.fileName = "player";
    EXPECT_TRUE(
        BrannicTools::Core::Save::SerializationManager::OverwriteFromJson(save, data / "player.save"));
    return save;
}

// Corners 0 and 2 lie across from each other, so their mean is the middle of the element. The
// layout chain is applied first so that the corners follow the current layout. An element without
// a RectTransform gives the origin.
glm::vec2 Centre(const engine::Object& element) {
    const auto* rect = element.getComponent<engine::RectTransform>();
    if (!rect) return {};
    rect->applyLayoutChain();
    const auto corners = rect->worldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

class SquadFullFlowTest : public ::testing::Test {
  protected:
    fs::path Data() const { return _dir.path() / "data"; }

    void PrepareSave() {
        fs::create_directories(Data());
        PlayerSave save;
        save.saveConfig.fileName = "player";
        save.LevelToLoad = 3;
        // Fire starts at level 1, so a level of 2 read back later shows that the upgrade went
        // through. Only Ice carries the new flag, which must be cleared by the end. TeamIds is
        // left at its default.
        save.InventoryFamilies = {{SaveFamily::Fire, 7, 1, false},
                                  {SaveFamily::Water, 0, 1, false},
                                  {SaveFamily::Plant, 0, 1, false},
                                  {SaveFamily::Ice, 5, 1, true}};
        save.OpenedCapsules = 1;
        ASSERT_TRUE(BrannicTools::Core::Save::SerializationManager::SaveToJson(save, Data() / "player.save"));
    }

    AppOptions Options() const {
        AppOptions options;
        options.headless = true;
        options.frames = kMaxFrames;
        // Half the frames of a played run on a quarter of the pixels: the taps are aimed at the live layout.
        options.fixedDt = 1.0 / 30.0;
        options.width = 270;
        options.height = 480;
        options.dataDir = Data().string();
        return options;
    }

    engine::test::TempDir _dir;
};

TEST_F(SquadFullFlowTest, UpgradeFireSwapInIceAndPlayThrowsIceAndTheUpgradedFire) {
    PrepareSave();
    engine::LogCapture log;
    Journey journey;
    Application application(Options());

    // The player's taps, one per step, each once the screens have settled from the one before.
    int step = 0;
    int next = 0;
    int throws = 0;
    int lifting = -1;  // frame at which the finger goes up again
    glm::vec2 finger{0.f};
    // A small state machine, called with the frame number. A step whose screen is not ready
    // returns without tapping and is tried again on the next frame. The locals above are held by
    // reference, so they must outlive Run.
    application.SetFrameHook([&](int frame) {
        engine::Engine& engine = engine::Engine::current();
        auto* touch = engine.services().get<engine::TouchInput>();
        if (!touch) return;
        // The lift comes before the waiting check, which would otherwise return on that very frame
        // and leave the finger down for good. A tap at frame 90 with a settle of 40 goes down at
        // 90 and up at 92, and the next step is looked at from 130.
        if (lifting == frame) {
            touch->injectUp(0, finger);
            lifting = -1;
        }
        if (frame < next || lifting >= 0) return;
        auto tap = [&](const engine::Object& element, int settle) {
            finger = Centre(element);
            touch->injectDown(0, finger);
            lifting = frame + 2;
            next = frame + settle;
            ++step;
        };
        Game::UI::MainMenu* home = RegisteredMenu<Game::UI::MainMenu>();
        Game::UI::SquadMenu* squad = RegisteredMenu<Game::UI::SquadMenu>();
        switch (step) {
            case 0: {
                auto* squadTutorial = RegisteredMenu<Game::UI::SquadFTUEMenu>();
                auto* upgradeTutorial = RegisteredMenu<Game::UI::CapsuleUpgradeFTUEMenu>();
                // 90 frames are three seconds. The wait gives both tutorials time to open, since
                // their state is noted only once, right before the tap.
                if (!home || !home->IsShownOrAlmost() || frame < 90) return;
                journey.bothTutorials = squadTutorial && squadTutorial->IsShownOrAlmost() &&
                                        upgradeTutorial && upgradeTutorial->IsShownOrAlmost();
                tap(home->_squadTabButton->object(), 40);
                return;
            }
            case 1: {
                if (!squad) return;
                Game::UI::FamilySlot* fire = squad->FamilySlotOf(BlobFamily::Fire);
                Game::UI::FamilySlot* ice = squad->FamilySlotOf(BlobFamily::Ice);
                journey.cardsShown = squad->IsShownOrAlmost() && !fire->IsLocked() && !ice->IsLocked() &&
                                     ice->IsNew() && fire->_upgradeButtonGroup->activeInHierarchy();
                // Only half a second of settling, as the next step must still catch the floating
                // text at more than 0.3 alpha; once it has faded, nothing is noted and the
                // comparison at the end fails.
                tap(fire->_upgradeButton->object(), 15);
                return;
            }
            case 2: {
                Game::UI::FamilySlot* fire = squad->FamilySlotOf(BlobFamily::Fire);
                // Read while the game is still running, so the upgrade must already have reached
                // the disk by this step, not just at exit.
                const PlayerSave saved = ReadSave(Data());
                if (const auto* record = Game::InventoryRecords::Find(saved, BlobFamily::Fire))
                    journey.savedFireLevel = record->UpgradeLevel;
                if (fire->_upgradeTextGroup->alpha() > 0.3f)
                    journey.floatingText = fire->_upgradeText->text();
                tap(squad->FamilySlotOf(BlobFamily::Ice)->_infoButton->object(), 30);
                return;
            }
            case 3: {
                // Ice's details, then its equip button: the squad screen waits for Ice's place.
                auto* info = RegisteredMenu<Game::UI::FamilyInfoMenu>();
                if (!info || !info->IsShownOrAlmost()) return;
                journey.infoShownFor = info->Family();
                tap(info->_equipButton->object(), 30);
                return;
            }
            case 4:
                // Noted before the tap on the squad place, because that tap uses up the choice: it
                // puts the picked family there.
                journey.pickedAfterEquip =
                    squad->SelectedFamilySlot() == squad->FamilySlotOf(BlobFamily::Ice);
                tap(squad->SquadSlotAt(1)->object(), 30);
                return;
            case 5:
                journey.savedTeam = ReadSave(Data()).TeamIds;
                // If no object of this name is found, the noted label stays empty and the
                // comparison with "Level 2" fails instead of crashing here.
                if (engine::Object* label = engine.find("Blob1LevelText"))
                    journey.fireLevelLabel = label->getComponent<engine::Text>()->text();
                tap(home->_homeTabButton->object(), 30);
                return;
            case 6:
                tap(home->_homeTabButton->object(), 30);  // the selected home tab is the play button
                return;
            // The step stays at 7 from here on, as throws do not go through tap; the throw counter
            // takes over. Until the level has started and has a thrower, each frame just returns.
            default: {
                Game::GameManager* rules = Game::GameManager::Instance();
                Game::PlayerController* thrower = rules ? rules->Spawner() : nullptr;
                if (!rules || !rules->IsGameStarted() || !thrower) return;
                journey.played = true;
                Game::Blob* blob = thrower->CurrentBlob();
                // Reached only after the wait that follows the last throw, so throw 14 still gets
                // its 24 frames before the game quits.
                if (throws >= kThrows) {
                    engine.requestQuit();
                    return;
                }
                if (!blob || !blob->object().activeInHierarchy()) return;
                // Noted before the touch goes down, while the blob about to be thrown is still the
                // current one.
                journey.thrown[blob->BlobData()->Family()].push_back(blob->StatRate());
                ++throws;
                // Straight up from the middle of the throwing line.
                finger = {engine.screen().width * 0.5f, engine.screen().height * 0.15f};
                touch->injectDown(0, finger);
                // The finger is held for 3 frames and the next throw waits for 24, or 0.8 s, so 14
                // throws take at least 336 frames, about 11 s.
                lifting = frame + 3;
                next = frame + 24;
                return;
            }
        }
    });
    EXPECT_EQ(application.Run(), 0);

    EXPECT_TRUE(journey.bothTutorials)
        << "the new Ice and Fire's XP open both tutorials with the home screen";
    EXPECT_TRUE(journey.cardsShown);
    EXPECT_EQ(journey.savedFireLevel, 2);
    EXPECT_EQ(journey.floatingText, "Range +16\nPower +6");
    EXPECT_EQ(journey.infoShownFor, BlobFamily::Ice);
    EXPECT_TRUE(journey.pickedAfterEquip) << "the info screen's equip button picks the family";
    EXPECT_EQ(journey.savedTeam,
              (std::vector<SaveFamily>{SaveFamily::Fire, SaveFamily::Ice, SaveFamily::Plant}));
    EXPECT_EQ(journey.fireLevelLabel, "Level 2") << "the play scene shows Fire's new level";
    ASSERT_TRUE(journey.played);
    EXPECT_EQ(journey.thrown.count(BlobFamily::Water), 0u) << "Water left the squad";
    // These two must be asserts and come before the loops: indexing the map with a missing family
    // would add an empty list, and a loop over it would pass without checking a single throw.
    ASSERT_GT(journey.thrown.count(BlobFamily::Ice), 0u) << "Ice is thrown";
    ASSERT_GT(journey.thrown.count(BlobFamily::Fire), 0u);
    // The rate grows in step with the level: twice the constant for Fire at level 2, once for Ice,
    // which is still at level 1.
    for (const float rate : journey.thrown[BlobFamily::Fire])
        EXPECT_FLOAT_EQ(rate, 2.f * Game::PlayerController::kStatRatePerUpgradeLevel) << "Fire at level 2";
    for (const float rate : journey.thrown[BlobFamily::Ice])
        EXPECT_FLOAT_EQ(rate, Game::PlayerController::kStatRatePerUpgradeLevel);
    const PlayerSave saved = ReadSave(Data());
    EXPECT_TRUE(saved.SquadFtueShowed) << "play ends the squad tutorial";
    EXPECT_TRUE(saved.CapsuleUpgradeFtueShowed) << "the upgrade ended the upgrade tutorial";
    EXPECT_FALSE(Game::InventoryRecords::Find(saved, BlobFamily::Ice)->New);
    EXPECT_TRUE(log.contains("(bomb_details_opened, frosties)")) << "the details opened are reported at play";
    EXPECT_FALSE(log.contains("Unable to find prefab"));
}

}  // namespace
}  // namespace app

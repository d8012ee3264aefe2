/*
 * Puts controls on a debug console page and carries each one out as a static function that the
 * lambdas call. An action first checks what it needs and, if something is missing, returns false
 * through Refuse with a logged reason. Winning and losing are passed to the running GameManager,
 * while the other actions change PlayerSave and save it. The save and the managers are looked up
 * on each call and never kept, because a level reload replaces the game scene's manager.
 */
#include "game/level/GameDebugPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "debug/DebugPage.h"
#include "debug/DebugRegistry.h"
#include "engine/core/Log.h"
#include "game/capsule/CapsuleManager.h"
#include "game/data/BlobFamily.h"
#include "game/data/DataEnumNames.h"
#include "game/level/GameManager.h"
#include "game/level/LevelReload.h"
#include "menus/MenuManager.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "save/SaveLimits.h"
#include "save/SaveMaster.h"

namespace Game {
namespace {

using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::SaveLimits;
using BrannicTools::Core::Save::SaveMaster;

// Bounds the console control and is applied again in AddXp, which can also be called without the
// control.
constexpr int kMaxXpPerPress = 10000;

// Returns false so that a guard can log its reason and leave in a single return statement.
bool Refuse(const std::string& why) {
    engine::Log::warning("[Debug] " + why);
    return false;
}

}  // namespace

void GameDebugPage::Register(engine::Lifetime owner) {
    auto page = BrannicTools::Debug::DebugRegistry::Register(TITLE, std::move(owner));
    if (!page) return;
    // With a save at level 4 and 12 blobs left in play, the text reads "saved level 4, playing, 12
    // blobs left".
    page->AddText("Level", [] {
        const PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
        const GameManager* rules = GameManager::Instance();
        return (save ? "saved level " + std::to_string(save->LevelToLoad) : std::string("no save")) +
               (rules && rules->IsGameStarted()
                    ? ", playing, " + std::to_string(rules->BlobLeft()) + " blobs left"
                    : ", not playing");
    });
    page->AddButton("Win level", [] { WinLevel(); });
    page->AddButton("Lose level", [] { LoseLevel(); });
    page->AddNumber("Go to level", 0, 0, SaveLimits::MAX_LEVEL, [](int level) { GoToLevel(level); });
    // The names must stay in enum order and complete: AddXp casts the chosen index straight back
    // to a BlobFamily, so sorting or filtering the list would credit the wrong family.
    std::vector<std::string> families;
    for (int i = 0; i < kBlobFamilyCount; ++i)
        families.emplace_back(DataEnumNames::Name(static_cast<BlobFamily>(i)));
    page->AddChoice("Add XP", std::move(families), 5, 1, kMaxXpPerPress,
                    [](int family, int xp) { AddXp(family, xp); });
    page->AddButton("Fill capsule gauge", [] { FillCapsuleGauge(); });
    page->AddButton("Open next capsule", [] { OpenNextCapsule(); });
}

// WinGame makes the same check and returns silently; testing here as well lets the press report
// why nothing happened.
bool GameDebugPage::WinLevel() {
    GameManager* rules = GameManager::Instance();
    if (!rules || !rules->IsGameStarted()) return Refuse("no level is being played: nothing to win");
    engine::Log::info("[Debug] level won from the console");
    rules->WinGame();
    return true;
}

bool GameDebugPage::LoseLevel() {
    GameManager* rules = GameManager::Instance();
    if (!rules || !rules->IsGameStarted()) return Refuse("no level is being played: nothing to lose");
    engine::Log::info("[Debug] level lost from the console");
    rules->LoseGame();
    return true;
}

bool GameDebugPage::GoToLevel(int levelIndex) {
    PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
    if (!save) return Refuse("no player save: cannot change the level");
    // Set before the reload, which loads the level the save names. Out-of-range input is pulled in
    // rather than refused, so -3 goes to level 0.
    save->LevelToLoad = std::clamp(levelIndex, 0, SaveLimits::MAX_LEVEL);
    static_cast<void>(save->Save());
    engine::Log::info("[Debug] going to level " + std::to_string(save->LevelToLoad));
    LevelReload::Start();
    return true;
}

bool GameDebugPage::AddXp(int familyIndex, int xp) {
    PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
    if (!save) return Refuse("no player save: cannot add experience");
    // The index must be checked before the cast below, and a zero or negative amount is refused so
    // that experience can only grow.
    if (familyIndex < 0 || familyIndex >= kBlobFamilyCount || xp <= 0)
        return Refuse("no such family or amount");
    const auto family = static_cast<BlobFamily>(familyIndex);
    xp = std::min(xp, kMaxXpPerPress);
    if (auto* record = InventoryRecords::Find(*save, family)) {
        // Lowers the old value before adding, so the sum stops at the cap and cannot overflow. If
        // the cap were 1000, a record at 980 given 50 would become min(980, 950) + 50 = 1000.
        record->Xp = std::min(record->Xp, SaveLimits::MAX_COUNT - xp) + xp;
    } else {
        // A family nobody owns joins the collection, as a capsule reward would bring it.
        save->InventoryFamilies.push_back({InventoryRecords::ToSave(family), xp, 1, true});
    }
    static_cast<void>(save->Save());
    engine::Log::info("[Debug] " + std::to_string(xp) + " XP to " + std::string(DataEnumNames::Name(family)));
    return true;
}

bool GameDebugPage::FillCapsuleGauge() {
    PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
    if (!save) return Refuse("no player save: cannot fill the capsule gauge");
    save->CapsuleFillBoxAmount = 1.f;
    static_cast<void>(save->Save());
    engine::Log::info("[Debug] capsule gauge filled");
    return true;
}

// All refusals come before the first change, so a refused press leaves both the save and the
// capsule area as they were.
bool GameDebugPage::OpenNextCapsule() {
    CapsuleManager* capsules = CapsuleManager::Instance();
    if (!capsules) return Refuse("no capsule area in this scene: cannot open a capsule");
    if (capsules->OpeningStarted()) return Refuse("a capsule is being opened already");
    const GameManager* rules = GameManager::Instance();
    if (rules && rules->IsGameStarted()) return Refuse("a level is being played: win or lose it first");
    PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
    if (!save) return Refuse("no player save: cannot open a capsule");
    // As the victory screen's open button does: the stands show the XP from before the rewards, which are
    // then granted and saved, and the show starts over whatever screen was up.
    const CapsuleData capsule = capsules->GetNextCapsuleData();
    capsules->Init(capsule);
    save->OpenedCapsules = SaveLimits::Incremented(save->OpenedCapsules, SaveLimits::MAX_COUNT);
    save->AddXp({InventoryRecords::ToSave(capsule.Bomb1()), InventoryRecords::ToSave(capsule.Bomb2()),
                 InventoryRecords::ToSave(capsule.Bomb3())});
    // A failed save is only reported: the rewards are already in the record in memory and the show
    // still starts.
    if (!save->Save()) engine::Log::warning("[Debug] the capsule's rewards could not be saved");
    if (auto* menus = BrannicTools::Menus::MenuManager::Instance()) menus->HideAllMenusImmediately();
    engine::Log::info("[Debug] opening the next capsule");
    capsules->OpenCapsule();
    return true;
}

}  // namespace Game

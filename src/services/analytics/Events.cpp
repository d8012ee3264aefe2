/*
 * Turns the game's progress into two kinds of custom event, sent through AnalyticsService.
 * SetLevelSettings stores the level's description and re-arms the step counter; UpdateTime and
 * UpdateUsedBombs then feed running totals, and EventStep maps the progress to a step.
 * SendStepEvents sends what is still due up to that step, each event carrying the time and blobs
 * spent since the previous one. The user data event draws on separate screen timers and a list of
 * opened details, which last until InitUserData clears them.
 */
#include "services/analytics/Events.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "save/PlayerSave.h"
#include "save/SaveLimits.h"
#include "save/SaveMaster.h"
#include "services/analytics/AnalyticsFields.h"
#include "services/analytics/AnalyticsService.h"

namespace Game::Utils {
namespace {

using BrannicFramework::AnalyticsFields;
using BrannicFramework::AnalyticsService;
using BrannicTools::Core::Save::PlayerSave;
using BrannicTools::Core::Save::SaveMaster;

// Zero-based index of the level to load; without a save it is 0, so callers that add one report
// level 1.
int SavedLevelIndex() {
    const PlayerSave* save = SaveMaster::GetSave<PlayerSave>();
    return save ? save->LevelToLoad : 0;
}

// Halves to even, as the analytics service expects whole seconds.
float RoundSeconds(float seconds) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(seconds);
}

}  // namespace

const char* Events::StepName(StepTypes step) {
    switch (step) {
        case StepTypes::menu:
            return "menu";
        case StepTypes::gameplay_0:
            return "gameplay_0";
        case StepTypes::gameplay_20:
            return "gameplay_20";
        case StepTypes::gameplay_40:
            return "gameplay_40";
        case StepTypes::gameplay_60:
            return "gameplay_60";
        case StepTypes::gameplay_80:
            return "gameplay_80";
        case StepTypes::gameplay_100:
            return "gameplay_100";
        case StepTypes::winscreen:
            return "winscreen";
        case StepTypes::capsule:
            return "capsule";
    }
    return "unknown";
}

const char* Events::FamilyName(BlobFamily family) {
    switch (family) {
        case BlobFamily::Fire:
            return "melties";
        case BlobFamily::Water:
            return "splashies";
        case BlobFamily::Ice:
            return "frosties";
        case BlobFamily::Plant:
            return "greenpeas";
        case BlobFamily::Electric:
            return "sparkies";
        case BlobFamily::Spectral:
            return "shadies";
        case BlobFamily::Rock:
            return "rockies";
        case BlobFamily::Bomb:
            return "cherries";
    }
    return "unknown";
}

// Has to run before the level's first step is sent, since the counter only moves forward and would
// otherwise still stand where the last level left it. The clock and the last step time are not
// reset, so the first step reports the time since the last step sent before it.
void Events::SetLevelSettings(const std::string& pattern, const std::string& enemy,
                              std::span<const BlobFamily> families, int totalBombs) {
    _patternName = pattern;
    _enemyName = enemy;
    _families = GetBlobFamiliesString(families);
    _totalBombs = totalBombs;
    _usedBombs = 0;
    _lastStepUsedBombs = 0;
    _currentEventStep = StepTypes::gameplay_0;
}

// Picks the highest threshold reached: 0.65 gives gameplay_60. The tests run from the top down, so
// their order matters. Only an exact 0 gives gameplay_0; 0.1, a negative value or NaN, which fails
// every comparison, sends nothing.
void Events::EventStep(float progression) {
    StepTypes step;
    if (progression >= 1.f) {
        step = StepTypes::gameplay_100;
    } else if (progression >= 0.8f) {
        step = StepTypes::gameplay_80;
    } else if (progression >= 0.6f) {
        step = StepTypes::gameplay_60;
    } else if (progression >= 0.4f) {
        step = StepTypes::gameplay_40;
    } else if (progression >= 0.2f) {
        step = StepTypes::gameplay_20;
    } else if (progression == 0.f) {
        step = StepTypes::gameplay_0;
    } else {
        return;  // between two steps (or not a fraction at all)
    }
    SendStepEvents(step);
}

void Events::SendStepEvents(StepTypes step) {
    // A big jump sends the steps it skipped, in order; a step already sent sends nothing.
    const int repeats = static_cast<int>(step) - static_cast<int>(_currentEventStep) + 1;
    // The counter holds the next step to send. Standing at gameplay_0 (1) and asked for
    // gameplay_40 (3), it sends three events and moves to 4; asked for gameplay_40 again, it gets
    // 3 - 4 + 1 = 0 repeats. It never drops below gameplay_0, so asking for menu here sends
    // nothing.
    for (int i = 0; i < repeats; ++i) {
        SendProgressionStepEvent(_currentEventStep);
        _currentEventStep = static_cast<StepTypes>(static_cast<int>(_currentEventStep) + 1);
    }
}

// Levels come from the save, bounded there; every step index of every level they allow fits an int.
static_assert(static_cast<long long>(Events::STEP_TYPE_COUNT) *
                  (BrannicTools::Core::Save::SaveLimits::MAX_LEVEL + 1) <
              std::numeric_limits<int>::max());

// Gives each level its own block of nine indices, for levels counted from 1: level 1 takes 0 to 8,
// level 2 starts at 9, and gameplay_20 of level 7 is 2 + 9 * 6 = 56.
int Events::GetStepIndex(int level, StepTypes step) {
    return static_cast<int>(step) + STEP_TYPE_COUNT * (level - 1);
}

void Events::SendProgressionStepEvent(StepTypes step) {
    // After a win the saved index has already moved past the level the capsule belongs to.
    const int level = step == StepTypes::capsule ? SavedLevelIndex() : SavedLevelIndex() + 1;
    const int stepIndex = GetStepIndex(level, step);
    const int timeToFinish =
        step == StepTypes::menu ? 0 : static_cast<int>(std::trunc(_time - _lastStepTime));
    // Share of the level's blobs thrown since the last step, in whole percent cut towards zero: 3
    // of 7 gives 42. A total of 0 is handled first to avoid dividing by it.
    const int itemsUsed =
        _totalBombs == 0 ? 0
                         : static_cast<int>(std::trunc(static_cast<double>(_usedBombs - _lastStepUsedBombs) *
                                                       100.0 / _totalBombs));
    // Moved after both differences are taken. When a jump sends several steps at once, the first
    // carries all the time and blobs, and the rest report 0. A menu step reports no time but still
    // moves these marks.
    _lastStepTime = _time;
    _lastStepUsedBombs = _usedBombs;

    AnalyticsFields fields;
    fields.Add("step_type", std::string(StepName(step)))
        .Add("step_level_index", level)
        .Add("step_index", stepIndex)
        .Add("step_time_to_finish", timeToFinish)
        .Add("step_items_used", itemsUsed)
        .Add("step_level_settings", _patternName)
        .Add("step_level_design", _enemyName)
        .Add("step_equipped_items", _families);
    AnalyticsService::SendCustomEvent(PROGRESSION_STEP_EVENT_NAME, fields);
}

// The overall clock runs on every call, while a screen timer runs only when its menu is current;
// with None, just the overall clock advances.
void Events::UpdateTime(float time) {
    _time += time;
    if (_currentMenu == MenuType::Inventory) {
        _time_inventory += time;
    } else if (_currentMenu == MenuType::Home) {
        _time_home += time;
    }
}

void Events::UpdateUsedBombs(int usedBombs) {
    _usedBombs = usedBombs;
    engine::Log::info("Used bombs: " + std::to_string(usedBombs));
}

// Leaves the current menu alone, so a screen that is being timed goes on counting from zero.
void Events::InitUserData() {
    _time_home = 0.f;
    _time_inventory = 0.f;
    _bomb_details_opened.clear();
}

void Events::SetMenuTimeCounter(MenuType menu) {
    _currentMenu = menu;
}

void Events::AddBombDetailsOpened(BlobFamily family) {
    _bomb_details_opened.push_back(family);
}

// Sends the screen times and opened details without clearing them; InitUserData has to be called
// for the next event to count afresh.
void Events::SendUserDataEvent() {
    // Screen time stops counting while a level is played.
    _currentMenu = MenuType::None;
    constexpr int kBlobFamilyCount = BrannicTools::Core::Save::kBlobFamilyCount;
    int upgrades[kBlobFamilyCount] = {};
    if (const PlayerSave* save = SaveMaster::GetSave<PlayerSave>()) {
        for (const auto& family : save->InventoryFamilies) {
            const int id = static_cast<int>(family.Id);
            // The range check keeps an unknown family number in the save from writing outside the
            // array. Families without an entry, or a missing save, report level 0.
            if (id >= 0 && id < kBlobFamilyCount) upgrades[id] = family.UpgradeLevel;  // the last entry wins
        }
    }
    const auto upgrade = [&](BlobFamily family) { return upgrades[static_cast<int>(family)]; };
    AnalyticsFields fields;
    fields.Add("step_level_index", SavedLevelIndex() + 1)
        .Add("time_home", RoundSeconds(_time_home))
        .Add("time_inventory", RoundSeconds(_time_inventory))
        .Add("bomb_melties_level", upgrade(BlobFamily::Fire))
        .Add("bomb_splashies_level", upgrade(BlobFamily::Water))
        .Add("bomb_greenpeas_level", upgrade(BlobFamily::Plant))
        .Add("bomb_sparkies_level", upgrade(BlobFamily::Electric))
        .Add("bomb_frosties_level", upgrade(BlobFamily::Ice))
        .Add("bomb_rockies_level", upgrade(BlobFamily::Rock))
        .Add("bomb_shadies_level", upgrade(BlobFamily::Spectral))
        .Add("bomb_cherries_level", upgrade(BlobFamily::Bomb))
        .Add("bomb_details_opened", GetBlobFamiliesString(_bomb_details_opened));
    AnalyticsService::SendCustomEvent(USER_DATA_EVENT_NAME, fields);
}

// Keeps order and duplicates: Fire, Water, Fire gives "melties,splashies,melties". The comma test
// works because FamilyName never returns an empty text.
std::string Events::GetBlobFamiliesString(std::span<const BlobFamily> families) {
    if (families.empty()) return "NULL";
    std::string text;
    for (const BlobFamily family : families) {
        if (!text.empty()) text += ",";
        text += FamilyName(family);
    }
    return text;
}

void Events::Reset() {
    _time = 0.f;
    _lastStepTime = 0.f;
    _patternName.clear();
    _enemyName.clear();
    _families.clear();
    _totalBombs = 0;
    _usedBombs = 0;
    _lastStepUsedBombs = 0;
    _currentEventStep = StepTypes::gameplay_0;
    InitUserData();
    // Set separately because InitUserData does not change the current menu.
    _currentMenu = MenuType::None;
}

}  // namespace Game::Utils

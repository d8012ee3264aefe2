#pragma once

#include <span>
#include <string>
#include <vector>

#include "save/BlobFamily.h"

namespace Game::Utils {

// Tracks the player's progress inside a level in fixed steps and reports it: a "progression_step" event
// at each step (with the time and the share of blobs spent since the previous step) and a "user_data"
// event at each level start (time on the home and squad screens, family upgrade levels). Fed by the game
// flow, the game manager, the enemy and the screens; decides nothing about play. State is static.
class Events {
  public:
    // The families as the saves number them (the game's own enumeration has the same values), so that the
    // analytics build without the gameplay code.
    using BlobFamily = BrannicTools::Core::Save::BlobFamily;

    // Sent by name ("gameplay_20"); the values count steps across levels, so they never change.
    enum class StepTypes {
        menu = 0,
        gameplay_0 = 1,
        gameplay_20 = 2,
        gameplay_40 = 3,
        gameplay_60 = 4,
        gameplay_80 = 5,
        gameplay_100 = 6,
        winscreen = 7,
        capsule = 8,
    };
    static constexpr int STEP_TYPE_COUNT = 9;
    // Which screen the player's time is counted for.
    enum class MenuType { None = 0, Home = 1, Inventory = 2 };

    static constexpr const char* PROGRESSION_STEP_EVENT_NAME = "progression_step";
    static constexpr const char* USER_DATA_EVENT_NAME = "user_data";

    static const char* StepName(StepTypes step);
    // The analytics name of a family ("melties" for Fire...).
    static const char* FamilyName(BlobFamily family);

    // When the level scene is initialised: the names of its pattern and enemy data, the squad and the
    // level's blob count. Re-arms the step counter at gameplay_0.
    static void SetLevelSettings(const std::string& pattern, const std::string& enemy,
                                 std::span<const BlobFamily> families, int totalBombs);
    // The destroyed fraction of the enemy; sends every step reached since the last one sent.
    static void EventStep(float progression);
    static void SendStepEvents(StepTypes step);
    static void SendProgressionStepEvent(StepTypes step);
    static int GetStepIndex(int level, StepTypes step);

    // Every frame, with the frame's scaled delta time.
    static void UpdateTime(float time);
    // After each throw: the level's blob count minus the blobs left.
    static void UpdateUsedBombs(int usedBombs);

    static void InitUserData();
    static void SendUserDataEvent();
    static void SetMenuTimeCounter(MenuType menu);
    static void AddBombDetailsOpened(BlobFamily family);
    // The families' analytics names joined by "," ("NULL" for none).
    static std::string GetBlobFamiliesString(std::span<const BlobFamily> families);

    static StepTypes CurrentEventStep() { return _currentEventStep; }
    static MenuType CurrentMenu() { return _currentMenu; }
    static float TimeInventory() { return _time_inventory; }
    // Back to the launch values (a new run in the same process).
    static void Reset();

  private:
    static inline float _time = 0.f;
    static inline float _lastStepTime = 0.f;
    static inline std::string _patternName;
    static inline std::string _enemyName;
    static inline std::string _families;
    static inline int _totalBombs = 0;
    static inline int _usedBombs = 0;
    static inline int _lastStepUsedBombs = 0;
    static inline StepTypes _currentEventStep = StepTypes::gameplay_0;
    static inline float _time_home = 0.f;
    static inline float _time_inventory = 0.f;
    static inline std::vector<BlobFamily> _bomb_details_opened;
    static inline MenuType _currentMenu = MenuType::None;
};

}  // namespace Game::Utils

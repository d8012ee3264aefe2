#pragma once
#include "engine/core/Lifetime.h"

namespace Game {

// The game's page of the debug console: win or lose the level being played, go to any level, give a family
// experience, fill the capsule gauge and open the next capsule, which is what a designer needs to reach any
// state of the game without playing up to it. Every action works on the saved player record the way play
// would, so what it does survives like play does.
class GameDebugPage {
  public:
    static constexpr const char* TITLE = "Game";

    // Registers the page with the running console for as long as owner lives.
    static void Register(engine::Lifetime owner);

    // The actions, also for tests. Each logs what it did or why it could not.
    static bool WinLevel();
    static bool LoseLevel();
    static bool GoToLevel(int levelIndex);
    static bool AddXp(int familyIndex, int xp);
    static bool FillCapsuleGauge();
    // The capsule show with the next capsule's rewards granted, outside a level being played.
    static bool OpenNextCapsule();
};

}  // namespace Game

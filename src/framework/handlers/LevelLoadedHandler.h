#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// Loads the level the player save names into the game scene, then lifts the loading screen behind a screen
// transition.
class LevelLoadedHandler : public FrameworkHandler {
  public:
    void Execute() override;

  private:
    void Finish();
};

}  // namespace BrannicFramework

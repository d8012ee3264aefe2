#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// Loads the game scene behind the loading screen (the first time, and again on every reload so each level
// starts from a fresh scene), after telling the HUD which mission is next.
class GameLoadHandler : public FrameworkHandler {
  public:
    explicit GameLoadHandler(bool forceLevelReload) : _forceLevelReload(forceLevelReload) {}

    void Execute() override;
    bool ForceLevelReload() const { return _forceLevelReload; }

  private:
    bool _forceLevelReload;
};

}  // namespace BrannicFramework

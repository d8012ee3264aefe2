#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// The first step of a reload: the loading screen covers everything, every menu goes at once, and the first
// loaded level scene of the main sequence is unloaded.
class UnloadLevelHandler : public FrameworkHandler {
  public:
    void Execute() override;
};

}  // namespace BrannicFramework

#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// A step for a level introduction; no sequence uses it yet, and it continues at once.
class LevelIntroHandler : public FrameworkHandler {
  public:
    void Execute() override;
};

}  // namespace BrannicFramework

#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// The last step of a level's sequence: play is on, the frame-rate summary starts counting.
class StartPlayingHandler : public FrameworkHandler {
  public:
    void Execute() override;
};

}  // namespace BrannicFramework

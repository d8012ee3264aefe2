#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// A step that would wait for the publisher's remote configuration; this build has none to wait for, so it
// continues at once. No sequence uses it.
class RemoteConfigHandler : public FrameworkHandler {
  public:
    void Execute() override;
};

}  // namespace BrannicFramework

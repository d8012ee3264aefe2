#pragma once

#include "framework/FrameworkHandler.h"

namespace BrannicFramework {

// The first step of a run: counts the session and stamps the play date in the user save.
class AppStartHandler : public FrameworkHandler {
  public:
    void Execute() override;

    // A new run in the same process (tests, tools) is a new session.
    static void ResetSession() { _isDone = false; }

  private:
    static inline bool _isDone = false;
};

}  // namespace BrannicFramework

#pragma once

#include "app/AppOptions.h"

namespace app {

// What the command line asks of the game flow: whether analytics are recorded (--no-analytics) and which
// level the run starts at (--level N, for designers and tests).
class GameFlowOptions {
  public:
    // Before the framework starts.
    static void BeforeBoot(const AppOptions& options);
    // After the framework has registered its boot steps: the level is written into the player save as soon
    // as the saves are loaded, before any sequence reads it.
    static void AfterStartup(const AppOptions& options);
};

}  // namespace app

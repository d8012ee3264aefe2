#pragma once

namespace Game {

// Starts "ReloadMain", the sequence that unloads the level, reloads the game scene and loads the level the
// save names: how every ending of a level (and the home button) goes on. One place for the screens and the
// rules to reach it.
class LevelReload {
  public:
    static void Start();
};

}  // namespace Game

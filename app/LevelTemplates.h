#pragma once
#include <vector>

#include "game/level/FtueBlob.h"

namespace engine {
class Engine;
}

namespace app {

// One level template per authored level, named after its data ("Level00"...), as the level sequence loads
// them. The first kTutorialLevels levels are tutorial levels that start play by themselves; the very first
// also places waiting blobs: one above the throwing line for the guided first throw to merge with, and two of
// each squad family around the enemy so that the first throws of every family find a partner.
class LevelTemplates {
  public:
    static constexpr int kTutorialLevels = 3;

    static void Register(engine::Engine& engine);
    // The blobs the tutorial level at `index` places before play (none for the others).
    static std::vector<Game::FtueBlob> FtueBlobs(int index);
};

}  // namespace app

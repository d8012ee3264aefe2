#pragma once
#include "engine/core/Event.h"

namespace Game {

// The gameplay tutorial as the tutorial level sees it: shown when the level places blobs for the guided first
// throw, it raises onFtueFinished once the player has gone through it. The tutorial screen implements it and
// provides itself as this engine service while it lives (engine.services().provide<LevelTutorial>(this));
// without one the level goes straight on to its goal.
class LevelTutorial {
  public:
    virtual ~LevelTutorial() = default;

    virtual void ShowTutorial() = 0;

    engine::Event<> onFtueFinished;
};

}  // namespace Game

#pragma once
#include <string>
#include <vector>

#include "game/data/BlobFamily.h"

namespace Game {

// The effects of one level of a family (level 0: the impact effect), their template and how many are made
// in advance.
struct FxLevelPool {
    int Level = 0;  // names the holder only: pools are found by their position in the family's list
    std::string FxToPool;
    int PoolSize = 0;
};

// The effect pools of one family: the impact effect first, then the explosions of levels 1 to 3.
struct FxFamilyPools {
    Game::BlobFamily FxFamily = Game::BlobFamily::Fire;
    std::vector<FxLevelPool> FxLevelPools;
};

}  // namespace Game

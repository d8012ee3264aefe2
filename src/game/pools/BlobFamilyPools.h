#pragma once
#include <string>
#include <vector>

#include "game/data/BlobFamily.h"

namespace Game {

// The blobs of one level of a family: their template and how many are made in advance.
struct BlobLevelPool {
    int Level = 1;  // names the holder only: pools are found by their position in the family's list
    std::string BlobToPool;
    int PoolSize = 0;
};

// The blob pools of one family, ordered by level.
struct BlobFamilyPools {
    Game::BlobFamily BlobFamily = Game::BlobFamily::Fire;
    std::vector<BlobLevelPool> BlobLevelPools;
};

}  // namespace Game

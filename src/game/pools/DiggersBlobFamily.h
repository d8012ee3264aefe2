#pragma once
#include <string>
#include <vector>

#include "game/data/BlobFamily.h"

namespace Game {

// The crater template of one blob level of a family.
struct DiggersBlobLevel {
    int Level = 1;  // names the holder only: pools are found by their position in the family's list
    std::string DiggerToPool;
};

// The crater templates of one family, ordered by level.
struct DiggersBlobFamily {
    Game::BlobFamily BlobFamily = Game::BlobFamily::Fire;
    std::vector<Game::DiggersBlobLevel> DiggersBlobLevel;
};

}  // namespace Game

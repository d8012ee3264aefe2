#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/data/BlobFamily.h"

namespace Game {

// A blob the tutorial level places on the playfield before play, waiting for the guided first throw to
// merge with it. The first record of a level also marks where that throw must go.
struct FtueBlob {
    BlobFamily familie = BlobFamily::Fire;
    int level = 1;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

}  // namespace Game

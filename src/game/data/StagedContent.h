#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/BlobData.h"
#include "game/data/BlobDataReader.h"
#include "game/data/BombSettings.h"
#include "game/data/EnemyData.h"
#include "game/data/EnemyDataReader.h"
#include "game/data/LevelData.h"
#include "game/data/LevelDataReader.h"
#include "game/data/PatternsData.h"

namespace BrannicTools::AudioManager {
class AudioData;
}
namespace engine {
class Material;
}

namespace Game {

// Assets read from their files but not yet linked: each keeps the names it refers to and the file it came
// from, so a broken reference can be reported against the right file and key.
struct NoRefs {};

template <class T, class Refs>
struct StagedAsset {
    std::shared_ptr<T> asset;
    Refs refs;
    std::string file;  // relative to the assets root
};

template <class T, class Refs = NoRefs>
struct StagedKind {
    std::map<std::string, StagedAsset<T, Refs>, std::less<>> loaded;
    // Files that exist but were refused: references to them are not reported again, the file's own line says
    // it.
    std::set<std::string, std::less<>> refused;
};

struct StagedContent {
    StagedKind<BlobData, BlobDataRefs> blobs;
    StagedKind<EnemyData, EnemyDataRefs> enemies;
    StagedKind<PatternsData> patterns;
    StagedKind<LevelData, LevelDataRefs> levels;
    StagedKind<engine::Material> materials;
    StagedKind<BrannicTools::AudioManager::AudioData> sounds;
    BombSettings bombSettings;
    std::vector<std::string> levelOrder;  // names, as LevelList gives them
};

}  // namespace Game

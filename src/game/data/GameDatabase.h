#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BlobData.h"
#include "game/data/BombSettings.h"
#include "game/data/EnemyData.h"
#include "game/data/LevelData.h"
#include "game/data/PatternsData.h"

namespace BrannicTools::AudioManager {
class AudioData;
}
namespace engine {
class Material;
}

namespace Game {

// Every authored game data asset of one run, loaded together and linked by pointer: a level holds its enemy
// and patterns, a blob its next evolution and sounds. Built only by GameDataLoader, and only whole: either
// every asset loaded and every reference resolved, or there is no database at all. Assets are read-only
// except the BlobData tuning setters; they stay alive as long as anyone holds them, even past the database.
class GameDatabase {
  public:
    template <class T>
    using ByName = std::map<std::string, std::shared_ptr<T>, std::less<>>;
    using AudioData = BrannicTools::AudioManager::AudioData;

    // The database the running game provides as an engine service (the application loads it at start-up with
    // GameDataLoader and provides it for the run); null when none is provided or no engine runs.
    static const GameDatabase* Current();

    // The data of a family's blob at level 1..3; null outside that range.
    std::shared_ptr<BlobData> Blob(BlobFamily family, int level) const;
    const Game::BombSettings& BombSettings() const { return _bombSettings; }

    // Levels in play order (0-based, as the player's level number counts them); null past the end.
    std::shared_ptr<const LevelData> Level(int index) const;
    int LevelCount() const { return static_cast<int>(_levelOrder.size()); }
    const std::vector<std::shared_ptr<const LevelData>>& Levels() const { return _levelOrder; }

    // Assets by name (file name without extension); null when there is none.
    std::shared_ptr<const LevelData> FindLevel(std::string_view name) const;
    std::shared_ptr<const EnemyData> FindEnemy(std::string_view name) const;
    std::shared_ptr<const PatternsData> FindPatterns(std::string_view name) const;
    std::shared_ptr<const engine::Material> FindMaterial(std::string_view name) const;
    std::shared_ptr<AudioData> FindSound(std::string_view name) const;

    // Whole collections, for tools that go over everything (validation, the art gallery).
    const ByName<const EnemyData>& Enemies() const { return _enemies; }
    const ByName<const PatternsData>& Patterns() const { return _patterns; }
    const ByName<const LevelData>& AllLevels() const { return _levels; }
    const ByName<const engine::Material>& Materials() const { return _materials; }
    const ByName<AudioData>& Sounds() const { return _sounds; }

  private:
    friend class GameDataLinkSession;

    std::array<std::array<std::shared_ptr<BlobData>, kMaxBlobLevel>, kBlobFamilyCount> _blobs;
    Game::BombSettings _bombSettings;
    std::vector<std::shared_ptr<const LevelData>> _levelOrder;
    ByName<const LevelData> _levels;
    ByName<const EnemyData> _enemies;
    ByName<const PatternsData> _patterns;
    ByName<const engine::Material> _materials;
    ByName<AudioData> _sounds;
};

}  // namespace Game

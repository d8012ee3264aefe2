#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/data/BlobFamily.h"

namespace engine {
class Material;
}

namespace Game {

class EnemyData;
class PatternsData;

// Authored data of one level: the throws allowed, the enemy and its rotation, the backdrop, and the squad a
// tutorial level plays with.
class LevelData {
  public:
    const std::string& Name() const { return _name; }

    int BlobCount() const { return _blobCount; }
    const std::shared_ptr<const Game::EnemyData>& EnemyData() const { return _enemyData; }
    // Null: the plain default backdrop.
    const std::shared_ptr<const engine::Material>& Background() const { return _background; }
    const std::shared_ptr<const Game::PatternsData>& PatternsData() const { return _patternsData; }

    // The tutorial squad, as a new array on every call: callers may change it freely.
    std::array<BlobFamily, 3> BlobFamilies() const { return {_family1, _family2, _family3}; }

  private:
    friend class StagedContentBuilder;
    friend class LevelDataReader;
    friend class GameDataLinkSession;

    std::string _name;
    int _blobCount = 0;
    std::shared_ptr<const Game::EnemyData> _enemyData;
    std::shared_ptr<const engine::Material> _background;
    std::shared_ptr<const Game::PatternsData> _patternsData;
    BlobFamily _family1 = BlobFamily::Fire;
    BlobFamily _family2 = BlobFamily::Fire;
    BlobFamily _family3 = BlobFamily::Fire;
};

}  // namespace Game

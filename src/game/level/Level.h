#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/level/FtueBlob.h"
#include "loading/PrefabContent.h"

namespace Game {

class LevelData;
class PlayerController;

// The content loaded for one level: its data and, for the tutorial level, the blobs placed before play. The
// game scene wires it into the playfield (GameScene::Init) and hands it the thrower.
class Level : public BrannicTools::LoaderManager::PrefabContent {
  public:
    // Shards for destroying the whole enemy: kShardsBase plus a draw from [-kShardsSpread, kShardsSpread).
    static constexpr int kShardsBase = 500;
    static constexpr int kShardsSpread = 50;
    static constexpr const char* GAMEPLAY_CAMERA = "VCam_gameplay";

    // Authored with the level.
    void Setup(std::shared_ptr<const Game::LevelData> levelData, bool isFtueLevel,
               std::vector<FtueBlob> ftueBlobs);

    const std::shared_ptr<const Game::LevelData>& LevelData() const { return _levelData; }
    bool IsFtueLevel() const { return _isFtueLevel; }
    const std::vector<FtueBlob>& FtueBlobs() const { return _ftueBlobs; }
    // Where the guided first throw must go: the first placed blob's position, or zero without one.
    glm::vec3 TargetFtueBlobPosition() const;

    // Draws the level's shard reward and sets the rules and the HUD up for the level's blobs.
    void Init();
    // The tutorial level starts play at once in the play view, and places its blobs.
    void InitFtue();
    void OnFtueFinished();
    void SetSpawner(PlayerController* spawner);
    PlayerController* Spawner() const;

    void OnDestroy() override;

  private:
    std::shared_ptr<const Game::LevelData> _levelData;
    bool _isFtueLevel = false;
    std::vector<FtueBlob> _ftueBlobs;
    engine::Ref<PlayerController> _spawner;
    engine::ScopedConnection _ftueFinished;
};

}  // namespace Game

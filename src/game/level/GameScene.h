#pragma once
#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"
#include "loading/SceneContent.h"

namespace engine {
class MeshRenderer;
class Object;
class Text;
}  // namespace engine

namespace Game {

class Blob;
class EnemyController;
class Level;
class PlayerController;

// The game scene's content: wires a loaded level into the playfield (the enemy, the thrower, the backdrop)
// and shows the squad as three display blobs with their levels beside the mission caption.
class GameScene : public BrannicTools::LoaderManager::SceneContent {
  public:
    static constexpr int kSlots = 3;
    static constexpr float kSceneBlobScale = 0.6f;
    // The families asked of the pools for the display blobs; only the squad's have pools.
    static constexpr std::array<BlobFamily, 8> kDisplayOrder = {
        BlobFamily::Fire, BlobFamily::Water, BlobFamily::Plant,    BlobFamily::Rock,
        BlobFamily::Ice,  BlobFamily::Bomb,  BlobFamily::Spectral, BlobFamily::Electric};

    // Authored links of the scene.
    struct Links {
        engine::Ref<EnemyController> enemy;
        engine::Ref<PlayerController> blobSpawner;
        engine::Ref<engine::MeshRenderer> background;
        std::array<engine::Ref<engine::Object>, kSlots> blobPos;
        engine::Ref<engine::Text> missionText;
        std::array<engine::Ref<engine::Text>, kSlots> blobLevelText;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    // Sets the level up in the playfield; runs again when the squad changes or a family is upgraded.
    void Init(Level* levelContent);
    void Reload() { Init(_levelContent.get()); }
    // Shows the families in the three slots, each with "Level n" from `levels`.
    void SetSceneBlobs(std::span<const BlobFamily> blobFamilies, std::span<const int> levels);

    Level* LevelContent() const { return _levelContent.get(); }
    Blob* SceneBlob(int slot) const;
    const std::map<BlobFamily, engine::Ref<Blob>>& SceneBlobs() const { return _sceneBlobs; }

    void OnDestroy() override;

  private:
    // The HUD follows the enemy: both bars full at the start, shards flying from every hit, all shards won
    // once the enemy is destroyed.
    void LinkEnemyToHud(EnemyController& enemy);
    void UnlinkEnemy();
    void ReserveSceneBlobs(PlayerController& spawner);

    Links _links;
    std::array<engine::Ref<Blob>, kSlots> _sceneBlob;
    std::map<BlobFamily, engine::Ref<Blob>> _sceneBlobs;
    engine::Ref<Level> _levelContent;
    engine::Ref<EnemyController> _linkedEnemy;
    engine::ScopedConnection _hitConnection, _destroyedConnection;
};

}  // namespace Game

/*
 * Turns a loaded level into a playable scene: it works out the squad, sets up the enemy, the
 * thrower, the backdrop and the tutorial, then fills the display slots. The order inside Init
 * matters, as the HUD must listen to the enemy before the rules do, and the display blobs come
 * from pools the thrower has to set up first. Init can run again on the same scene, so connections
 * are released before they are made anew and reserved blobs are reused.
 */
#include "game/level/GameScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/blob/Blob.h"
#include "game/data/EnemyData.h"
#include "game/data/LevelData.h"
#include "game/data/PatternsData.h"
#include "game/enemy/EnemyController.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/player/PlayerController.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/ProgressionMenu.h"
#include "services/analytics/Events.h"

namespace Game {
namespace {

using BrannicTools::Core::Save::PlayerSave;

// A target this close to the origin is no target: the tutorial level has nothing placed.
constexpr float kNoTargetSquared = 1e-10f;

// The two lists run in parallel: levels[i] belongs to families[i], so they must grow together.
struct Squad {
    std::vector<BlobFamily> families;
    std::vector<int> levels;
};

// The level's own families, all at level 0, serve the tutorial and also stand in when there is no
// save or its team is empty. The level must have its data, which Init checks before calling.
Squad ReadSquad(const Level& level, const PlayerSave* save) {
    Squad squad;
    if (level.IsFtueLevel() || !save || save->TeamIds.empty()) {
        const auto families = level.LevelData()->BlobFamilies();
        squad.families.assign(families.begin(), families.end());
        squad.levels.assign(squad.families.size(), 0);
        return squad;
    }
    for (std::size_t i = 0; i < save->TeamIds.size() && i < GameScene::kSlots; ++i) {
        const auto id = save->TeamIds[i];
        int upgrade = 0;
        // The first record with the id counts, and a family without one stays at 0. A team of ids
        // 2 and 5 with only a record for 2 at upgrade 3 gives levels 3 and 0.
        for (const auto& record : save->InventoryFamilies)
            if (record.Id == id) {
                upgrade = record.UpgradeLevel;
                break;
            }
        squad.families.push_back(static_cast<BlobFamily>(id));
        squad.levels.push_back(upgrade);
    }
    return squad;
}

}  // namespace

void GameScene::Init(Level* levelContent) {
    // Leaves before _levelContent changes, so a failed call keeps the previous level for Reload.
    if (!levelContent || !levelContent->LevelData()) {
        engine::Log::error("[GameScene] no level to set up");
        return;
    }
    _levelContent = levelContent;
    const LevelData& data = *levelContent->LevelData();
    PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    const Squad squad = ReadSquad(*levelContent, save);

    std::vector<Utils::Events::BlobFamily> savedFamilies;
    for (BlobFamily family : squad.families) savedFamilies.push_back(ToSaved(family));
    Utils::Events::SetLevelSettings(data.PatternsData() ? data.PatternsData()->Name() : std::string(),
                                    data.EnemyData() ? data.EnemyData()->Name() : std::string(),
                                    savedFamilies, data.BlobCount());

    // The saved index counts from 0 and the caption from 1: index 4 shows "Mission 5", and no save
    // shows "Mission 1".
    if (engine::Text* mission = _links.missionText.get())
        mission->setText("Mission " + std::to_string((save ? save->LevelToLoad : 0) + 1));

    if (EnemyController* enemy = _links.enemy.get()) {
        enemy->Init(data.EnemyData(), data.PatternsData());
        LinkEnemyToHud(*enemy);
        // Must follow LinkEnemyToHud. Both calls drop their old connections first, so the HUD
        // still hears the enemy before the rules when Init runs again.
        if (GameManager* manager = GameManager::Instance()) manager->RegisterEnemy(enemy);
    }

    const glm::vec3 target = levelContent->TargetFtueBlobPosition();
    // Compares squared lengths, so 1e-10 stands for a distance of 1e-5. Only a tutorial level with
    // a real target makes the thrower wait for a guided throw.
    const bool pending = levelContent->IsFtueLevel() && glm::dot(target, target) > kNoTargetSquared;
    PlayerController* spawner = _links.blobSpawner.get();
    if (spawner) spawner->Init(squad.families, pending, target, true);

    // Comes after the thrower's Init, so the tutorial setup works with a thrower that already has
    // its squad and target.
    levelContent->SetSpawner(spawner);
    levelContent->InitFtue();

    if (engine::MeshRenderer* background = _links.background.get(); background && data.Background())
        background->setSharedMaterial(std::make_shared<engine::Material>(*data.Background()));

    // Needs the pools made by the thrower's Init above. A tutorial level reserves blobs too but
    // fills no slots with them.
    if (spawner) ReserveSceneBlobs(*spawner);
    if (!levelContent->IsFtueLevel()) SetSceneBlobs(squad.families, squad.levels);
}

void GameScene::ReserveSceneBlobs(PlayerController& spawner) {
    for (BlobFamily family : kDisplayOrder) {
        // A blob still alive from an earlier run is kept, so Init does not take another from the
        // pool each time. The count test keeps the lookup from adding an empty entry for a family
        // that has no pool.
        if (_sceneBlobs.count(family) && _sceneBlobs[family]) continue;
        if (Blob* blob = spawner.GetPooledBlob(family, 1)) _sceneBlobs[family] = blob;
    }
    // Goes over kept and new blobs alike, so all of them start hidden and SetSceneBlobs decides
    // which to show.
    for (auto& [family, ref] : _sceneBlobs) {
        Blob* blob = ref.get();
        if (!blob) continue;
        blob->object().setLayer(engine().layers().indexOf("Default"));
        blob->SetPooled(true);
        blob->object().setActive(false);
    }
}

void GameScene::SetSceneBlobs(std::span<const BlobFamily> blobFamilies, std::span<const int> levels) {
    for (int k = 0; k < kSlots; ++k) {
        if (Blob* shown = _sceneBlob[k].get()) shown->object().setActive(false);
        _sceneBlob[k].reset();
        if (static_cast<std::size_t>(k) >= blobFamilies.size()) continue;
        auto it = _sceneBlobs.find(blobFamilies[k]);
        // A family without a reserved blob leaves its slot empty, though the level caption below
        // is still written.
        Blob* blob = it == _sceneBlobs.end() ? nullptr : it->second.get();
        engine::Object* anchor = _links.blobPos[k].get();
        if (blob && anchor) {
            _sceneBlob[k] = blob;
            // Parented first, because the position and scale that follow are relative to the
            // anchor: centred on it, at 0.6 of its size.
            blob->object().setParent(anchor, false);
            blob->transform().setLocalPosition(glm::vec3(0.f));
            blob->transform().setLocalScale(glm::vec3(kSceneBlobScale));
            blob->object().setActive(true);
            blob->PooledForScene();
        }
        if (engine::Text* text = _links.blobLevelText[k].get())
            text->setText("Level " +
                          std::to_string(static_cast<std::size_t>(k) < levels.size() ? levels[k] : 0));
    }
}

// Gives null for a slot outside 0 to 2 as well as for an empty one.
Blob* GameScene::SceneBlob(int slot) const {
    return slot >= 0 && slot < kSlots ? _sceneBlob[slot].get() : nullptr;
}

void GameScene::LinkEnemyToHud(EnemyController& enemy) {
    // Without this, a second Init would report every hit twice.
    UnlinkEnemy();
    _linkedEnemy = &enemy;
    if (auto* hud = UI::ProgressionMenu::Instance()) {
        hud->SetProgressionFill(1.f);
        hud->SetProgressionPreFill(1.f, {});
    }
    _hitConnection =
        enemy.OnEnemyHit.connect(lifetime(), [](glm::vec2 position, float progress, int /*level*/) {
            // Analytics wants the part done while the enemy reports the part left: progress 0.75
            // is sent as 0.25, continuing from the 0 sent by StartGame.
            Utils::Events::EventStep(1.f - progress);
            if (auto* hud = UI::ProgressionMenu::Instance()) hud->PlayParticleAndProgress(position, progress);
        });
    // Added before the rules listen, so the HUD counts every shard before the level is declared won.
    _destroyedConnection = enemy.OnEnemyDestroyed.connect(lifetime(), [] {
        if (auto* hud = UI::ProgressionMenu::Instance()) hud->SetWonShardsMax();
    });
}

void GameScene::UnlinkEnemy() {
    _hitConnection.release();
    _destroyedConnection.release();
}

void GameScene::OnDestroy() {
    UnlinkEnemy();
}

}  // namespace Game

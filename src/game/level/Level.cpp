/*
 * Holds one level's data and passes it on to the rules, the HUD and the thrower. Setup must come
 * before Init, which reads the level data, and InitFtue needs SetSpawner first if the tutorial
 * blobs are to appear. The rules, HUD, camera and tutorial are looked up when they are needed and
 * skipped when absent.
 */
#include "game/level/Level.h"

#include "camera/CameraManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/blob/Blob.h"
#include "game/data/LevelData.h"
#include "game/level/GameManager.h"
#include "game/level/LevelTutorial.h"
#include "game/player/PlayerController.h"
#include "screens/ProgressionMenu.h"

namespace Game {

void Level::Setup(std::shared_ptr<const Game::LevelData> levelData, bool isFtueLevel,
                  std::vector<FtueBlob> ftueBlobs) {
    _levelData = std::move(levelData);
    _isFtueLevel = isFtueLevel;
    _ftueBlobs = std::move(ftueBlobs);
}

void Level::SetSpawner(PlayerController* spawner) {
    _spawner = spawner;
}

PlayerController* Level::Spawner() const {
    return _spawner.get();
}

glm::vec3 Level::TargetFtueBlobPosition() const {
    return _ftueBlobs.empty() ? glm::vec3(0.f) : _ftueBlobs.front().position;
}

void Level::Init() {
    // Without data there is no blob count to hand out, so the rules and the HUD are left as they
    // were.
    if (!_levelData) {
        engine::Log::error("[Level] '" + object().name() + "' has no level data");
        return;
    }
    // The upper bound is excluded, so the total runs from 500 - 50 = 450 to 500 + 49 = 549. It is
    // drawn once, so that the rules and the HUD work with the same maximum.
    const int maxShards = kShardsBase + engine().random().range(-kShardsSpread, kShardsSpread);
    if (GameManager* manager = GameManager::Instance()) manager->InitGame(_levelData->BlobCount(), maxShards);
    if (auto* hud = UI::ProgressionMenu::Instance()) {
        hud->SetBlobCount(_levelData->BlobCount());
        hud->SetMaxShards(maxShards);
    }
}

void Level::InitFtue() {
    if (!_isFtueLevel) return;
    if (auto* cameras = BrannicTools::CameraManager::CameraManager::Instance()) {
        if (auto* gameplay = cameras->GetManagedCamera(GAMEPLAY_CAMERA)) cameras->Transition(gameplay, 0.f);
        if (engine::Camera* camera = cameras->Camera()) camera->setOrthographic(true);
    }
    if (auto* hud = UI::ProgressionMenu::Instance()) hud->Show();
    if (GameManager* manager = GameManager::Instance()) manager->StartGame();

    LevelTutorial* tutorial = _ftueBlobs.empty() ? nullptr : engine().services().get<LevelTutorial>();
    if (tutorial) {
        tutorial->ShowTutorial();
        // An earlier subscription is dropped first, so a repeated call does not leave two
        // listeners for one finish.
        _ftueFinished.release();
        _ftueFinished = tutorial->onFtueFinished.connect(lifetime(), [this] { OnFtueFinished(); });
    } else {
        // Nothing to teach (or nobody to teach it): the goal comes at once.
        OnFtueFinished();
    }

    PlayerController* spawner = _spawner.get();
    if (!spawner) return;
    for (const FtueBlob& record : _ftueBlobs) {
        Blob* blob = spawner->GetPooledBlob(record.familie, record.level);
        if (!blob) continue;
        blob->transform().setPosition(record.position);
        blob->transform().setRotation(record.rotation);
        // Marked as taken, the blob is passed over by the thrower's PrimePooledBlobs, which
        // prepares only unmarked ones.
        blob->SetPooled(true);
        blob->ResetState(false);
        blob->object().setActive(true);
    }
}

void Level::OnFtueFinished() {
    if (auto* hud = UI::ProgressionMenu::Instance()) hud->ShowGoal();
}

void Level::OnDestroy() {
    _ftueFinished.release();
}

}  // namespace Game

/*
 * Runs one level from setup to result. InitGame sets the counters and must come before StartGame,
 * which opens play; each throw then lowers the blob count until the enemy is destroyed or the
 * blobs run out. The flag _isGameStarted gates throws and both endings, so whichever ending comes
 * first closes the level and the other does nothing. Delayed steps hold a Ref to the manager and
 * test it when they run, because the scene may have been reloaded by then.
 */
#include "game/level/GameManager.h"

#include "audio/AudioManager.h"
#include "core/CoroutineService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectWriter.h"
#include "game/data/Face.h"
#include "game/enemy/EnemyController.h"
#include "game/level/LevelReload.h"
#include "game/player/PlayerController.h"
#include "save/PlayerSave.h"
#include "save/SaveLimits.h"
#include "save/SaveMaster.h"
#include "screens/MenuDefeat.h"
#include "screens/MenuSettings.h"
#include "screens/MenuVictory.h"
#include "screens/ProgressionMenu.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/Events.h"

namespace Game {
namespace {

using BrannicTools::AudioManager::AudioManager;
using BrannicTools::Core::CoroutineService;
using Game::Utils::Events;
using Analytics = BrannicFramework::AnalyticsService;

}  // namespace

// Any of the three may be null; each is tested before it is played or stopped.
void GameManager::SetAudio(AudioPtr gameTheme, AudioPtr winAudio, AudioPtr failAudio) {
    _gameTheme = std::move(gameTheme);
    _winAudio = std::move(winAudio);
    _failAudio = std::move(failAudio);
}

GameManager::PlayerSave* GameManager::Save() const {
    return BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
}

// Without a save, sound counts as on.
bool GameManager::SoundState() const {
    const PlayerSave* save = Save();
    return save ? save->SoundState : true;
}

bool GameManager::HapticsState() const {
    const PlayerSave* save = Save();
    return save ? save->HapticsState : true;
}

// The results are tested first because both endings clear _isGameStarted: a lost level would
// otherwise fall through to Menu, as _initialised stays true.
GameManager::RunState GameManager::State() const {
    if (_gameWon) return RunState::Won;
    if (_gameLost) return RunState::Lost;
    if (_isGameStarted) return RunState::Playing;
    return _initialised ? RunState::Menu : RunState::Loading;
}

const char* GameManager::RunStateName(RunState state) {
    switch (state) {
        case RunState::Loading:
            return "loading";
        case RunState::Menu:
            return "menu";
        case RunState::Playing:
            return "playing";
        case RunState::Won:
            return "won";
        case RunState::Lost:
            return "lost";
    }
    // Reached only by a value outside the enum.
    return "loading";
}

void GameManager::WriteReport(engine::JsonObjectWriter& root) {
    // Between two levels the game scene is reloaded and no manager exists: the next level is loading.
    const GameManager* manager = Instance();
    root.write("state", RunStateName(manager ? manager->State() : RunState::Loading));
    root.write("blobs_left", manager ? manager->BlobLeft() : 0);
    const EnemyController* enemy = manager ? manager->Enemy() : nullptr;
    // Progress runs down from 1 as the enemy is carved, so a missing enemy is reported as
    // untouched.
    root.write("enemy_progress", static_cast<double>(enemy ? enemy->LastProgress() : 1.f));
}

void GameManager::OnEnable() {
    // The first manager enabled keeps this place until it is destroyed, whereas the PlayState
    // service below goes to the latest one enabled.
    if (!_instance) _instance = this;
    engine().services().provide<PlayState>(this);
    // The audio pool lives in the game scene, rebuilt with it; the saved switch applies to the new players.
    AudioManager::Initialize();
    AudioManager::MuteAll(!SoundState());
}

void GameManager::OnDisable() {
    // Withdraws the service only while it is still this manager's: another may have provided
    // itself already, and clearing it then would leave the live scene without a PlayState.
    if (engine().services().get<PlayState>() == this) engine().services().provide<PlayState>(nullptr);
}

void GameManager::OnDestroy() {
    UnsubscribeEnemy();
    UnsubscribeSpawner();
    if (_instance.get() == this) _instance.reset();
}

void GameManager::Update() {
    Events::UpdateTime(engine().time().deltaTime());
}

// Clears any earlier result and leaves play closed, with the throw prediction off until StartGame.
void GameManager::InitGame(int blobCount, int maxShards) {
    _blobCount = blobCount;
    _maxShards = maxShards;
    _currentBlobCount = blobCount;
    _isGameStarted = false;
    _gameWon = false;
    _gameLost = false;
    _initialised = true;
    if (_blobSpawner) _blobSpawner->DisablePrediction();
}

void GameManager::UpdateSquad() {
    const PlayerSave* save = Save();
    if (!_blobSpawner || !save) return;
    std::vector<BlobFamily> squad;
    for (auto family : save->TeamIds) squad.push_back(static_cast<BlobFamily>(family));
    // False with a zero vector means that no guided target is pending, in contrast to the tutorial
    // setup in GameScene::Init.
    _blobSpawner->Init(squad, false, glm::vec3(0.f), true);
}

// The old connection goes first, so registering again cannot count one throw twice.
void GameManager::RegisterSpawner(PlayerController& spawner) {
    UnsubscribeSpawner();
    _blobSpawner = &spawner;
    _thrownConnection = spawner.OnBlobThrown.connect(lifetime(), [this] { OnBlobThrown(); });
}

void GameManager::UnsubscribeSpawner() {
    _thrownConnection.release();
}

// Null is allowed: it drops the old enemy and its connections and listens to nothing.
void GameManager::RegisterEnemy(EnemyController* enemy) {
    UnsubscribeEnemy();
    _enemy = enemy;
    if (!enemy) return;
    _destroyedConnection = enemy->OnEnemyDestroyed.connect(lifetime(), [this] { OnEnemyDestroyed(); });
    _explodedConnection = enemy->OnEnemyExploded.connect(lifetime(), [this] { OnEnemyExploded(); });
}

void GameManager::UnsubscribeEnemy() {
    _destroyedConnection.release();
    _explodedConnection.release();
}

void GameManager::StartGame() {
    if (_enemy) _enemy->StartRotationPatterns();
    if (_blobSpawner) _blobSpawner->EnablePrediction();
    if (auto* hud = UI::ProgressionMenu::Instance(); hud && _blobSpawner)
        hud->SetSquad(_blobSpawner->Families());
    // Until this is set, throws are not counted and neither ending can happen.
    _isGameStarted = true;
    if (_gameTheme) AudioManager::Play(_gameTheme);
    Analytics::SendLevelStartEvent();
    Events::SendUserDataEvent();
    Events::EventStep(0.f);
}

void GameManager::OnBlobThrown() {
    if (!_isGameStarted) return;
    --_currentBlobCount;
    if (auto* hud = UI::ProgressionMenu::Instance()) hud->SetBlobCount(_currentBlobCount);
    Events::UpdateUsedBombs(_blobCount - _currentBlobCount);
    // With 12 blobs, the first throw leaves 11 and shows nothing; the second leaves 10 and brings
    // the warning, as does every throw after it.
    if (_currentBlobCount <= kWarningBlobCount) {
        if (auto* hud = UI::ProgressionMenu::Instance()) hud->ShowWarning();
    }
    if (_currentBlobCount > 0) return;

    // The last throw does not lose the level at once, since its blob may still destroy the enemy.
    // After 0.5 s the spawner waits for the blobs to lie still for 2 s, and LoseGame then does
    // nothing if the level was won meanwhile.
    if (_enemy) _enemy->HappyFace();
    const engine::Ref<GameManager> self(this);
    CoroutineService::Delay(kLoseWaitDelay, [self] {
        if (!self || !self->_blobSpawner) return;
        self->_blobSpawner->WaitForAllBlobsToStop(
            [self] {
                // Tested again because the wait can outlast the manager that began it.
                if (self) self->LoseGame();
            },
            kBlobsStopDelay);
    });
}

void GameManager::OnEnemyDestroyed() {
    if (!_isGameStarted) return;
    Events::SendProgressionStepEvent(Events::StepTypes::winscreen);
    // Marked before WinGame closes play, so State goes from Playing to Won and LoseGame is barred.
    _gameWon = true;
    WinGame();
    // Later carves keep reporting a destroyed enemy; the level is over already.
    _destroyedConnection.release();
}

void GameManager::WinGame() {
    if (!_isGameStarted) return;
    _isGameStarted = false;
    // Saved before anything else happens: quitting during the celebration must not replay the level.
    if (PlayerSave* save = Save()) {
        save->LevelToLoad = BrannicTools::Core::Save::SaveLimits::Incremented(
            save->LevelToLoad, BrannicTools::Core::Save::SaveLimits::MAX_LEVEL);
        static_cast<void>(save->Save());
    }
    if (_blobSpawner) {
        // The first round starts at once and is given 2 s; the delayed step below runs as that
        // time ends. The victory screen is not opened here but follows the enemy's OnEnemyExploded
        // event.
        _blobSpawner->ExplodeAllBlobs(kExplodeDuration);
        _blobSpawner->DisablePrediction();
    }
    const engine::Ref<GameManager> self(this);
    CoroutineService::Delay(kEnemyExplodeDelay, [self] {
        if (!self) return;
        // Blobs grown from the last merges are still about: they go too.
        if (self->_blobSpawner) self->_blobSpawner->ExplodeAllBlobs(kExplodeDuration);
        if (self->_enemy) self->_enemy->Explode();
    });
    Analytics::SendLevelSuccessEvent();
}

// Nothing is checked against _isGameStarted, which WinGame has already cleared by the time the
// enemy goes off.
void GameManager::OnEnemyExploded() {
    const engine::Ref<GameManager> self(this);
    CoroutineService::Delay(kVictoryScreenDelay, [self] {
        if (!self) return;
        self->HideLevelScreens();
        if (auto* victory = UI::MenuVictory::Instance()) {
            victory->SetWonShards(self->_maxShards);
            victory->Show();
        }
        if (self->_gameTheme) AudioManager::Stop(self->_gameTheme);
        if (self->_winAudio) AudioManager::Play(self->_winAudio);
    });
}

// Also the end of the rest-wait begun by the last throw, so it must tolerate a level that is
// already over.
void GameManager::LoseGame() {
    if (!_isGameStarted || _gameWon) return;
    _isGameStarted = false;
    _gameLost = true;
    // LevelToLoad is left alone, so the reload after the defeat screen brings the same level back.
    if (PlayerSave* save = Save()) static_cast<void>(save->Save());
    if (_blobSpawner) _blobSpawner->DisablePrediction();
    HideLevelScreens();
    if (auto* defeat = UI::MenuDefeat::Instance()) {
        if (_blobSpawner) defeat->SetSquad(_blobSpawner->Families());
        // The defeat screen's continue button hides it, and hiding it replays the level.
        defeat->Show([] { LevelReload::Start(); });
    }
    // The theme is this level's: it stops with the level, whichever way the level ends.
    if (_gameTheme) AudioManager::Stop(_gameTheme);
    if (_failAudio) AudioManager::Play(_failAudio);
    Analytics::SendLevelFailEvent();
}

void GameManager::HideLevelScreens() {
    if (auto* hud = UI::ProgressionMenu::Instance()) hud->Hide();
    if (auto* settings = UI::MenuSettings::Instance()) settings->Hide();
}

// Only records the switch; this class applies it to the audio players in OnEnable.
void GameManager::SaveSoundSettings(bool onOff) {
    if (PlayerSave* save = Save()) {
        save->SoundState = onOff;
        static_cast<void>(save->Save());
    }
}

void GameManager::SaveHapticsSettings(bool onOff) {
    if (PlayerSave* save = Save()) {
        save->HapticsState = onOff;
        static_cast<void>(save->Save());
    }
}

void GameManager::RestartGame() {
    LevelReload::Start();
}

}  // namespace Game

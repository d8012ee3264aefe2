#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/player/PlayState.h"

namespace BrannicTools::AudioManager {
class AudioData;
}
namespace BrannicTools::Core::Save {
class PlayerSave;
}
namespace engine {
class JsonObjectWriter;
}

namespace Game {

class EnemyController;
class PlayerController;

// The rules of one level: how many blobs are left, whether play is on, when the level is won or lost and
// what follows (the result screens, the saved level number, the reload into the next or the same level).
// Lives in the game scene, so every level starts with a fresh one. It is also the PlayState the thrower and
// the blobs ask whether play is on.
class GameManager : public engine::Component, public PlayState {
  public:
    using AudioPtr = std::shared_ptr<BrannicTools::AudioManager::AudioData>;
    using PlayerSave = BrannicTools::Core::Save::PlayerSave;

    // From this many blobs left on, every throw shows the low-blob warning.
    static constexpr int kWarningBlobCount = 10;
    // After the last throw: the pause before the rest-wait starts, and the stillness the wait asks for.
    static constexpr float kLoseWaitDelay = 0.5f;
    static constexpr float kBlobsStopDelay = 2.f;
    // A won level: the blobs go off within this time, twice, the enemy exploding with the second round.
    static constexpr float kExplodeDuration = 2.f;
    static constexpr float kEnemyExplodeDelay = 2.f;
    // From the enemy's explosion to the victory screen.
    static constexpr float kVictoryScreenDelay = 1.f;

    // The level's state as the run report names it.
    enum class RunState { Loading, Menu, Playing, Won, Lost };

    // The first manager activated (the live game scene's).
    static GameManager* Instance() { return _instance.get(); }

    // Music of play and the two jingles (authored with the scene).
    void SetAudio(AudioPtr gameTheme, AudioPtr winAudio, AudioPtr failAudio);

    bool IsGameStarted() const override { return _isGameStarted; }
    int BlobLeft() const override { return _currentBlobCount; }
    bool HaveEnoughBlobs() const { return _currentBlobCount > 0; }
    bool SoundState() const;
    bool HapticsState() const;
    bool GameWon() const { return _gameWon; }
    int BlobCount() const { return _blobCount; }
    int MaxShards() const { return _maxShards; }
    RunState State() const;

    void InitGame(int blobCount, int maxShards);
    // Play with the saved squad (the home screen's play button).
    void UpdateSquad();
    void RegisterSpawner(PlayerController& spawner) override;
    void StartGame();
    void OnBlobThrown();
    // Listens to the enemy's end; a second registration replaces the first rather than doubling it.
    void RegisterEnemy(EnemyController* enemy);
    void OnEnemyExploded();
    void OnEnemyDestroyed();
    void WinGame();
    void LoseGame();
    void SaveSoundSettings(bool onOff);
    void SaveHapticsSettings(bool onOff);
    // Reloads the game scene and the level the save names.
    void RestartGame();

    PlayerController* Spawner() const { return _blobSpawner.get(); }
    EnemyController* Enemy() const { return _enemy.get(); }

    // The run report's keys of the level: "state", "blobs_left" and "enemy_progress".
    static void WriteReport(engine::JsonObjectWriter& root);
    static const char* RunStateName(RunState state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void UnsubscribeEnemy();
    void UnsubscribeSpawner();
    void HideLevelScreens();
    PlayerSave* Save() const;

    AudioPtr _gameTheme, _winAudio, _failAudio;
    bool _isGameStarted = false;
    engine::Ref<PlayerController> _blobSpawner;
    engine::Ref<EnemyController> _enemy;
    int _blobCount = 0;
    int _maxShards = 0;
    bool _gameWon = false;
    int _currentBlobCount = 0;
    // What the report needs beyond the rules: whether the level was set up, and lost.
    bool _initialised = false;
    bool _gameLost = false;
    engine::ScopedConnection _thrownConnection, _destroyedConnection, _explodedConnection;

    static inline engine::Ref<GameManager> _instance;
};

}  // namespace Game

#pragma once

#include <memory>

namespace BrannicTools::LoaderManager {
class Content;
}

namespace BrannicFramework {

// What the game-flow steps need of the game itself. The framework knows no game type: the game implements
// this and registers it (SetCurrent); with nothing registered the steps do their framework part only, which
// is what a flow without a game (tests of the framework) expects.
class GameFlowHooks {
  public:
    virtual ~GameFlowHooks() = default;

    // The game scene is about to load for this level (1-based, as the player reads it).
    virtual void OnGameLoading(int levelNumber) = 0;
    // The level's content has loaded: initialise it, then the game scene that was active when loading began
    // (either may be null: missing content is reported by the loader, not here).
    virtual void OnLevelLoaded(BrannicTools::LoaderManager::Content* gameScene,
                               BrannicTools::LoaderManager::Content* level) = 0;
    // The level is ready: show the settings banner, and the home screen when this level starts from it.
    virtual void OnReadyToPlay(bool fromHome) = 0;
    // The view goes back to play: the capsule show's camera is switched off.
    virtual void DisableCapsuleCamera() = 0;

    // Shared, so that a step that runs while the hooks are replaced keeps the ones it started with.
    static void SetCurrent(std::shared_ptr<GameFlowHooks> hooks) { _current = std::move(hooks); }
    static std::shared_ptr<GameFlowHooks> Current() { return _current; }

  private:
    static inline std::shared_ptr<GameFlowHooks> _current;
};

}  // namespace BrannicFramework

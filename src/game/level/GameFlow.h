#pragma once

#include "framework/handlers/GameFlowHooks.h"

namespace Game {

// The game's side of the flow steps: the HUD's level label, the level and game scene initialisation, and the
// screens shown when a level is ready.
class GameFlow : public BrannicFramework::GameFlowHooks {
  public:
    void OnGameLoading(int levelNumber) override;
    void OnLevelLoaded(BrannicTools::LoaderManager::Content* gameScene,
                       BrannicTools::LoaderManager::Content* level) override;
    void OnReadyToPlay(bool fromHome) override;
    void DisableCapsuleCamera() override;
};

}  // namespace Game

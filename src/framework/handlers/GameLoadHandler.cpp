/*
 * Puts up the loading screen, tells the game which level is coming and loads the game scene,
 * continuing the sequence from the load's completion callback. The scene load is skipped, and the
 * sequence continues at once, when no reload is forced and the run did not begin in the start
 * scene.
 */
#include "framework/handlers/GameLoadHandler.h"

#include "engine/core/Log.h"
#include "framework/Bootstrapper.h"
#include "framework/FrameworkSettings.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/SplashScreen.h"
#include "framework/handlers/GameFlowHooks.h"
#include "loading/LoaderManager.h"
#include "loading/SceneData.h"
#include "loading/SceneSettings.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace BrannicFramework {

using BrannicTools::LoaderManager::LoaderManager;
using BrannicTools::LoaderManager::SceneSettings;

void GameLoadHandler::Execute() {
    engine::Log::info("Game Load");
    if (SceneLoadingScreen* loading = SceneLoadingScreen::Instance()) loading->Show();
    SplashScreen::Dispose();

    using BrannicTools::Core::Save::PlayerSave;
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    // The save counts levels from 0 and the hook from 1: a LevelToLoad of 4 is announced as 5, and
    // a missing save as 1.
    if (const auto hooks = GameFlowHooks::Current()) hooks->OnGameLoading((save ? save->LevelToLoad : 0) + 1);

    if (!_forceLevelReload && !Bootstrapper::PlayerContext().FromStartScene) {
        Continue();
        return;
    }
    const SceneSettings* settings = FrameworkSettings::SceneSettings();
    const auto gameScene = settings ? settings->GetSceneData(SceneSettings::GAME_SCENE) : nullptr;
    // Execute returns before a load that takes time has ended, so the completion callback shares
    // ownership to keep this handler alive until then.
    std::shared_ptr<FrameworkHandler> self = shared_from_this();
    LoaderManager::SLoad(
        gameScene, {},
        [](float progress) {
            if (SceneLoadingScreen* loading = SceneLoadingScreen::Instance())
                loading->UpdateProgress(progress);
        },
        [self](const std::shared_ptr<BrannicTools::LoaderManager::ContentData>&) { self->Continue(); });
}

}  // namespace BrannicFramework

/*
 * Loads the saved level's content, passes it to the game together with the game scene, and then
 * swaps the loading screen for the level under the transitioner's cover. Control runs through
 * callbacks: load completion calls Finish, the end of the close starts the open, and the end of
 * the open continues the sequence.
 */
#include "framework/handlers/LevelLoadedHandler.h"

#include "camera/CameraManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkSettings.h"
#include "framework/SceneLoadingScreen.h"
#include "framework/Transitioner.h"
#include "framework/handlers/GameFlowHooks.h"
#include "loading/LevelSequence.h"
#include "loading/LoaderManager.h"
#include "loading/SceneSettings.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace BrannicFramework {

using BrannicTools::LoaderManager::ContentData;
using BrannicTools::LoaderManager::LoaderManager;

void LevelLoadedHandler::Execute() {
    engine::Log::info("Level Loaded");
    using BrannicTools::Core::Save::PlayerSave;
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    const auto* settings = FrameworkSettings::SceneSettings();
    const auto sequence = settings ? settings->GetMainLevelSequence() : nullptr;
    // LevelToLoad is used as it stands, so without a save the first entry, 0, is requested.
    // Missing settings or a missing sequence give null level data.
    const std::shared_ptr<ContentData> levelData =
        sequence ? sequence->GetLevel(save ? save->LevelToLoad : 0) : nullptr;

    LoaderManager* loader = LoaderManager::Instance();
    // The game scene is the content active when loading begins; the level's content becomes active after.
    engine::Ref<BrannicTools::LoaderManager::Content> gameScene = loader ? loader->ActiveContent() : nullptr;

    if (auto* cameras = BrannicTools::CameraManager::CameraManager::Instance()) {
        if (engine::Camera* camera = cameras->Camera()) camera->setOrthographic(false);
    }

    std::shared_ptr<FrameworkHandler> self = shared_from_this();
    LoaderManager::SLoad(
        levelData, {},
        [](float progress) {
            if (SceneLoadingScreen* loading = SceneLoadingScreen::Instance())
                loading->UpdateProgress(progress);
        },
        [self, gameScene](const std::shared_ptr<ContentData>& loaded) {
            if (const auto hooks = GameFlowHooks::Current()) {
                hooks->OnLevelLoaded(gameScene.get(), loaded ? loaded->Content() : nullptr);
            }
            static_cast<LevelLoadedHandler&>(*self).Finish();
        });
}

void LevelLoadedHandler::Finish() {
    const auto hideLoading = [] {
        if (SceneLoadingScreen* loading = SceneLoadingScreen::Instance()) loading->Hide();
    };
    Transitioner* transitioner = Transitioner::Instance();
    // Without a transitioner there is no cover to wait for, so the loading screen goes and the
    // sequence continues directly.
    if (!transitioner) {
        hideLoading();
        Continue();
        return;
    }
    // The loading screen goes while the screen is covered, so the level appears with the uncovering.
    std::shared_ptr<FrameworkHandler> self = shared_from_this();
    transitioner->Close([self, hideLoading] {
        hideLoading();
        if (Transitioner* t = Transitioner::Instance()) {
            // Started from inside the close callback, so the transitioner still raises OnClosed
            // and hides the menus after this call. When the opening spans frames, Continue comes
            // later than that, and menus shown by the next step are not affected.
            t->Open([self] { self->Continue(); });
        } else {
            self->Continue();
        }
    });
}

}  // namespace BrannicFramework

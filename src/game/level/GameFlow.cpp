#include "game/level/GameFlow.h"

#include "game/capsule/CapsuleCamera.h"
#include "game/level/GameScene.h"
#include "game/level/Level.h"
#include "progression/SquadRepair.h"
#include "screens/GamePlayFTUEMenu.h"
#include "screens/MainMenu.h"
#include "screens/MenuSettings.h"
#include "screens/ProgressionMenu.h"

namespace Game {

void GameFlow::OnGameLoading(int levelNumber) {
    if (auto* hud = UI::ProgressionMenu::Instance()) hud->SetLevel(levelNumber);
}

void GameFlow::OnLevelLoaded(BrannicTools::LoaderManager::Content* gameScene,
                             BrannicTools::LoaderManager::Content* level) {
    auto* levelContent = dynamic_cast<Level*>(level);
    // The tutorial level finds its tutorial screen as a service: it must be up before the level starts.
    if (levelContent && levelContent->IsFtueLevel() && !levelContent->FtueBlobs().empty())
        UI::GamePlayFTUEMenu::Instance();
    if (levelContent) levelContent->Init();
    // Before the scene reads the squad: a damaged saved squad is mended, never thrown as it stands.
    SquadRepair::RepairSaved();
    if (auto* scene = dynamic_cast<GameScene*>(gameScene)) scene->Init(levelContent);
}

void GameFlow::DisableCapsuleCamera() {
    CapsuleCamera::SetViewShown(false);
}

void GameFlow::OnReadyToPlay(bool fromHome) {
    UI::MenuSettings* settings = UI::MenuSettings::Instance();
    if (settings) {
        settings->Show();
        settings->SetMainMenuVersion();
        if (!fromHome) settings->SetGameplayVersion();
    }
    if (!fromHome) return;
    if (UI::MainMenu* home = UI::MainMenu::Instance()) home->Show();
}

}  // namespace Game

/*
 * Puts the game's flow hooks, scene and templates in place in Register, while ScreenTemplateNames
 * gives the matching list of screen names, so a new screen has to be added to both.
 */
#include "app/GameAuthoring.h"

#include "app/CapsuleMenuTemplate.h"
#include "app/GamePlayTutorialTemplate.h"
#include "app/GameSceneAuthoring.h"
#include "app/HomeScreenAuthoring.h"
#include "app/HudTemplate.h"
#include "app/LevelTemplates.h"
#include "app/ResultScreenTemplates.h"
#include "app/SmallScreenTemplates.h"
#include "game/level/GameFlow.h"

namespace app {

void GameAuthoring::Register(engine::Engine& engine) {
    BrannicFramework::GameFlowHooks::SetCurrent(std::make_shared<Game::GameFlow>());
    // This call looks up the GameDatabase service, so the content must be provided to the engine
    // beforehand; without it the blob templates and their layers are left unregistered.
    GameSceneAuthoring::Register(engine);
    LevelTemplates::Register(engine);
    HudTemplate::Register(engine);
    ResultScreenTemplates::Register(engine);
    SmallScreenTemplates::Register(engine);
    HomeScreenAuthoring::Register(engine);
    CapsuleMenuTemplate::Register(engine);
    GamePlayTutorialTemplate::Register(engine);
}

std::vector<std::string> GameAuthoring::ScreenTemplateNames() {
    std::vector<std::string> names = {
        HudTemplate::NAME,           ResultScreenTemplates::VICTORY,       ResultScreenTemplates::DEFEAT,
        SmallScreenTemplates::START, SmallScreenTemplates::LEVEL_PROGRESS, GamePlayTutorialTemplate::NAME};
    for (std::string& name : HomeScreenAuthoring::ScreenTemplateNames()) names.push_back(std::move(name));
    names.emplace_back(CapsuleMenuTemplate::NAME);
    return names;
}

}  // namespace app

/*
 * Builds the two step chains of the game, one for the first start and one for each later level.
 * Both share the steps from the game load to play, and every call creates new handler objects, so
 * no per-step state carries over.
 */
#include "framework/handlers/HandlerSequenceProvider.h"

#include "framework/FrameworkSequence.h"
#include "framework/handlers/AppStartHandler.h"
#include "framework/handlers/GameLoadHandler.h"
#include "framework/handlers/LevelLoadedHandler.h"
#include "framework/handlers/ReadyToPlayHandler.h"
#include "framework/handlers/StartPlayingHandler.h"
#include "framework/handlers/UnloadLevelHandler.h"

namespace BrannicFramework {

std::shared_ptr<FrameworkSequence> HandlerSequenceProvider::MainSequence() {
    return FrameworkSequence::Create(MAIN_SEQUENCE)
        ->Next(std::make_shared<AppStartHandler>())
        ->Next(std::make_shared<GameLoadHandler>(false))
        ->Next(std::make_shared<LevelLoadedHandler>())
        ->Next(std::make_shared<ReadyToPlayHandler>())
        ->Next(std::make_shared<StartPlayingHandler>());
}

// AppStartHandler is left out because its static flag would hold the chain on a second run.
// Passing true makes GameLoadHandler load the scene even when the run did not begin in the start
// scene.
std::shared_ptr<FrameworkSequence> HandlerSequenceProvider::GetReloadLevelSequence() {
    return FrameworkSequence::Create(RELOAD_SEQUENCE)
        ->Next(std::make_shared<UnloadLevelHandler>())
        ->Next(std::make_shared<GameLoadHandler>(true))
        ->Next(std::make_shared<LevelLoadedHandler>())
        ->Next(std::make_shared<ReadyToPlayHandler>())
        ->Next(std::make_shared<StartPlayingHandler>());
}

}  // namespace BrannicFramework

/*
 * Asks the framework's provider for the reload sequence and starts it, or does nothing without
 * one.
 */
#include "game/level/LevelReload.h"

#include "framework/FrameworkSequence.h"
#include "framework/handlers/HandlerSequenceProvider.h"

namespace Game {

void LevelReload::Start() {
    if (auto sequence = BrannicFramework::HandlerSequenceProvider::GetReloadLevelSequence())
        sequence->Start();
}

}  // namespace Game

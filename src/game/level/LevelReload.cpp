#include "game/level/LevelReload.h"

#include "engine/core/Log.h"

namespace Game {

void LevelReload::Start() {
    // Call site of the reload sequence (HandlerSequenceProvider::GetReloadLevelSequence()->Start()), wired once
    // the game-flow handlers provide it.
    engine::Log::error("[GameManager] the reload sequence is not available yet");
}

}  // namespace Game

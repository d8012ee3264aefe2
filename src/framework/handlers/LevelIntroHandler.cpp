/*
 * Logs the step and hands over within the same call.
 */
#include "framework/handlers/LevelIntroHandler.h"

#include "engine/core/Log.h"

namespace BrannicFramework {

void LevelIntroHandler::Execute() {
    engine::Log::info("Level intro");
    Continue();
}

}  // namespace BrannicFramework

/*
 * Passes straight through, logging the step and calling Continue before Execute returns.
 */
#include "framework/handlers/RemoteConfigHandler.h"

#include "engine/core/Log.h"

namespace BrannicFramework {

void RemoteConfigHandler::Execute() {
    engine::Log::info("[Framework] Wait for remote config");
    Continue();
}

}  // namespace BrannicFramework

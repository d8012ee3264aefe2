/*
 * Starts the frame-rate recording before Continue, so it already runs when control leaves this
 * step.
 */
#include "framework/handlers/StartPlayingHandler.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsService.h"

namespace BrannicFramework {

void StartPlayingHandler::Execute() {
    engine::Log::info("Start playing");
    AnalyticsService::StartRegisterFps();
    Continue();
}

}  // namespace BrannicFramework

/*
 * Turns two command-line options into framework state, one applied at once, the other by a load
 * step queued for later.
 */
#include "app/GameFlowOptions.h"

#include "engine/core/Log.h"
#include "framework/Bootstrapper.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "services/analytics/AnalyticsService.h"

namespace app {

void GameFlowOptions::BeforeBoot(const AppOptions& options) {
    BrannicFramework::AnalyticsService::SetRecordingEnabled(!options.noAnalytics);
}

void GameFlowOptions::AfterStartup(const AppOptions& options) {
    if (!options.level) return;
    const int level = *options.level;
    // The level is captured by value, as the step runs later. With --level 7, LevelToLoad becomes
    // 7 and is then saved.
    BrannicFramework::Bootstrapper::AddLoadSystems([level] {
        using BrannicTools::Core::Save::PlayerSave;
        PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
        if (!save) return;
        save->LevelToLoad = level;
        static_cast<void>(save->Save());
        engine::Log::info("[App] starting at level " + std::to_string(level));
    });
}

}  // namespace app

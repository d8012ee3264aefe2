#include "framework/BootstrapperDefinition.h"

#include "framework/Bootstrapper.h"
#include "framework/SplashScreen.h"
#include "framework/handlers/HandlerSequenceProvider.h"
#include "save/SaveMaster.h"
#include "services/analytics/AnalyticsService.h"

namespace BrannicFramework {

void BootstrapperDefinition::SetupDefinition() {
    Bootstrapper::SetLoadSystems(LoadSystems);
    Bootstrapper::SetBootSequence(GetStartSequence);
    // The boot sequence starts behind the splash screen when a module brought one.
    Bootstrapper::SetSplashScreen(SplashScreen::ShowIfExists);
}

void BootstrapperDefinition::LoadSystems() {
    LoadSaves();
    LoadServices();
}

void BootstrapperDefinition::LoadSaves() {
    BrannicTools::Core::Save::SaveMaster::LoadAll();
}

void BootstrapperDefinition::LoadServices() {
    // After the saves: analytics reports the saved level.
    AnalyticsService::StartAnalytics();
}

std::shared_ptr<FrameworkSequence> BootstrapperDefinition::GetStartSequence() {
    return HandlerSequenceProvider::MainSequence();
}

}  // namespace BrannicFramework

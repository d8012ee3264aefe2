/*
 * Reads the framework settings from JSON and answers static queries about them. The queries go
 * through the single instance: frame rate and sleep mode fall back to defaults when there is none,
 * while the module getters log an error and return null. Read builds the module objects by type
 * name through FrameworkModuleTypes and lets each one read its own entry. The settings own the
 * modules, so pointers from the getters last only until the list is replaced.
 */
#include "framework/FrameworkSettings.h"

#include "core/SingletonDataAssetRegistry.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/platform/ApplicationSettings.h"
#include "framework/AnalyticsSettings.h"
#include "framework/BootstrapperSettings.h"
#include "framework/FrameworkModuleTypes.h"
#include "loading/SceneSettings.h"

namespace BrannicFramework {

const bool FrameworkSettings::REGISTERED =
    BrannicTools::Core::SingletonDataAssetRegistry::Add<FrameworkSettings>();

int FrameworkSettings::TargetFrameRate() {
    const FrameworkSettings* settings = Instance();
    const TargetFramerate rate = settings ? settings->targetFramerate : TargetFramerate::Fps60;
    // Anything other than Fps30 counts as 60, so the result is only ever 30 or 60.
    return rate != TargetFramerate::Fps30 ? 60 : 30;
}

int FrameworkSettings::ScreenSleepMode() {
    const FrameworkSettings* settings = Instance();
    const ScreenSleepTimeout mode = settings ? settings->screenSleepMode : ScreenSleepTimeout::NeverSleep;
    return mode == ScreenSleepTimeout::NeverSleep ? engine::ApplicationSettings::NEVER_SLEEP
                                                  : engine::ApplicationSettings::SYSTEM_SETTING;
}

BootstrapperSettings* FrameworkSettings::BootstrapperSettings() {
    // The namespace is needed here: inside this class the plain name means the method, which hides
    // the settings class.
    return ModuleOfInstance<BrannicFramework::BootstrapperSettings>();
}

AnalyticsSettings* FrameworkSettings::AnalyticsSettings() {
    return ModuleOfInstance<BrannicFramework::AnalyticsSettings>();
}

BrannicTools::LoaderManager::SceneSettings* FrameworkSettings::SceneSettings() {
    return ModuleOfInstance<BrannicTools::LoaderManager::SceneSettings>();
}

void FrameworkSettings::Read(engine::JsonObjectReader& reader) {
    reader.read("targetFramerate", targetFramerate, TargetFramerate::Fps30, TargetFramerate::Fps60);
    reader.read("screenSleepMode", screenSleepMode, ScreenSleepTimeout::NeverSleep,
                ScreenSleepTimeout::SystemSettings);
    // Collected apart from _modules, so a failed read leaves the old modules and the lookup cache
    // as they were. The two values read above are not rolled back.
    std::vector<std::unique_ptr<FrameworkModule>> modules;
    const bool read =
        reader.readObjects("_modules", modules, [](engine::JsonObjectReader& entry, auto& module) {
            std::string type;
            entry.require("type");
            if (!entry.read("type", type)) return;
            module = FrameworkModuleTypes::Create(type);
            if (!module) {
                // A module of a subsystem this build does not have: the rest of the settings still apply.
                engine::Log::warning("[FRAMEWORK] Unknown framework module \"" + type + "\" in " + FILENAME +
                                     ", skipped");
                return;
            }
            module->Read(entry);
        });
    if (!read) return;
    // Entries without a readable or known type have left null slots, and GetModule dereferences
    // each slot without a check.
    std::erase(modules, nullptr);
    _modules = std::move(modules);
    // The cache holds plain pointers into the list just replaced; keeping them would hand out
    // destroyed modules.
    _quickModuleAccess.clear();
}

}  // namespace BrannicFramework

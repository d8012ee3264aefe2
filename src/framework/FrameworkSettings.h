#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "engine/core/Log.h"
#include "framework/FrameworkModule.h"

namespace BrannicTools::LoaderManager {
class SceneSettings;
}

namespace BrannicFramework {

class AnalyticsSettings;
class BootstrapperSettings;

// The framework's settings, authored as the data asset "BrannicFrameworkSettings": frame rate, screen
// sleep, and the settings modules of the subsystems.
class FrameworkSettings : public BrannicTools::Core::SingletonDataAsset<FrameworkSettings> {
  public:
    static constexpr const char* FILENAME = "BrannicFrameworkSettings";

    enum class TargetFramerate { Fps30 = 0, Fps60 = 1 };
    enum class ScreenSleepTimeout { NeverSleep = 0, SystemSettings = 1 };

    FrameworkSettings() = default;
    FrameworkSettings(const FrameworkSettings&) = delete;
    FrameworkSettings& operator=(const FrameworkSettings&) = delete;

    // The module of exactly class T (a subclass does not match), remembered after the first lookup;
    // nothing, logged as "Missing module <T>", when the settings have none.
    template <typename T>
    T* GetModule();

    // The frames per second to aim for (60 unless the settings ask for 30; 60 without settings).
    static int TargetFrameRate();
    // The platform's sleep timeout: -1 never sleep, -2 follow the system setting.
    static int ScreenSleepMode();
    static BrannicFramework::BootstrapperSettings* BootstrapperSettings();
    static BrannicFramework::AnalyticsSettings* AnalyticsSettings();
    static BrannicTools::LoaderManager::SceneSettings* SceneSettings();

    // The module list, for authoring and tests.
    std::vector<std::unique_ptr<FrameworkModule>>& Modules() { return _modules; }

    void Read(engine::JsonObjectReader& reader) override;

    TargetFramerate targetFramerate = TargetFramerate::Fps60;
    ScreenSleepTimeout screenSleepMode = ScreenSleepTimeout::NeverSleep;

    static const bool REGISTERED;

  private:
    template <typename T>
    static T* ModuleOfInstance();

    std::vector<std::unique_ptr<FrameworkModule>> _modules;
    std::unordered_map<std::type_index, FrameworkModule*> _quickModuleAccess;
};

template <typename T>
T* FrameworkSettings::GetModule() {
    const auto cached = _quickModuleAccess.find(std::type_index(typeid(T)));
    if (cached != _quickModuleAccess.end()) return dynamic_cast<T*>(cached->second);
    for (const auto& module : _modules) {
        const FrameworkModule& m = *module;
        if (typeid(m) != typeid(T)) continue;
        _quickModuleAccess[std::type_index(typeid(T))] = module.get();
        return static_cast<T*>(module.get());
    }
    engine::Log::error(std::string("Missing module ") + T::TYPE_NAME);
    return nullptr;
}

template <typename T>
T* FrameworkSettings::ModuleOfInstance() {
    if (FrameworkSettings* settings = Instance()) return settings->GetModule<T>();
    engine::Log::error(std::string("Missing module ") + T::TYPE_NAME);
    return nullptr;
}

}  // namespace BrannicFramework

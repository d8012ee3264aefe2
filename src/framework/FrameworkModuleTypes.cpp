#include "framework/FrameworkModuleTypes.h"

#include <cassert>
#include <map>

#include "framework/AnalyticsSettings.h"
#include "framework/BootstrapperSettings.h"
#include "loading/SceneSettings.h"

namespace BrannicFramework {
namespace {

using FactoryMap = std::map<std::string, FrameworkModuleTypes::Factory, std::less<>>;

FactoryMap& Factories() {
    // The framework's own modules are listed here rather than joining from their files: a static library
    // links only the files something uses, and the settings file must be readable before anyone does.
    static FactoryMap factories = {
        {BootstrapperSettings::TYPE_NAME, [] { return std::make_unique<BootstrapperSettings>(); }},
        {AnalyticsSettings::TYPE_NAME, [] { return std::make_unique<AnalyticsSettings>(); }},
        {BrannicTools::LoaderManager::SceneSettings::TYPE_NAME,
         [] { return std::make_unique<BrannicTools::LoaderManager::SceneSettings>(); }},
    };
    return factories;
}

}  // namespace

bool FrameworkModuleTypes::Add(std::string typeName, Factory factory) {
    assert(factory);
    Factories()[std::move(typeName)] = std::move(factory);
    return true;
}

std::unique_ptr<FrameworkModule> FrameworkModuleTypes::Create(std::string_view typeName) {
    const FactoryMap& factories = Factories();
    const auto it = factories.find(typeName);
    if (it == factories.end()) return nullptr;
    return it->second();
}

}  // namespace BrannicFramework

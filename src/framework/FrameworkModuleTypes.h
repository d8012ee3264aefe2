#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace BrannicFramework {

class FrameworkModule;

// Settings module classes by name, for reading the framework settings. The framework's own modules are
// known from the start; a subsystem with a module of its own adds it from its source file:
//   const bool SceneSettings::REGISTERED = FrameworkModuleTypes::Add<SceneSettings>();
class FrameworkModuleTypes {
  public:
    using Factory = std::function<std::unique_ptr<FrameworkModule>()>;

    static bool Add(std::string typeName, Factory factory);
    template <typename T>
    static bool Add() {
        return Add(T::TYPE_NAME, [] { return std::make_unique<T>(); });
    }

    // Nothing for an unknown name.
    static std::unique_ptr<FrameworkModule> Create(std::string_view typeName);
};

}  // namespace BrannicFramework

/*
 * Holds the module list, filled by Read or SetModules, that Bootstrapper::LoadModules copies into
 * a new ModuleLoader; later changes here do not reach a loader already made.
 */
#pragma once

#include <vector>

#include "framework/FrameworkModule.h"
#include "framework/Module.h"

namespace BrannicFramework {

// The framework modules the bootstrapper instantiates, in order.
class BootstrapperSettings : public FrameworkModule {
  public:
    static constexpr const char* TYPE_NAME = "BootstrapperSettings";

    const std::vector<Module>& Modules() const { return _modules; }
    void SetModules(std::vector<Module> modules) { _modules = std::move(modules); }

    void Read(engine::JsonObjectReader& reader) override;

  private:
    std::vector<Module> _modules;
};

}  // namespace BrannicFramework

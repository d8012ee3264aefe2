#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Module.h"

namespace engine {
class Object;
}

namespace BrannicFramework {

// Instantiates the enabled modules of one module list and destroys them again.
class ModuleLoader {
  public:
    explicit ModuleLoader(std::vector<Module> modules);

    // Once: every module whose ShouldBeEnabled holds, in list order, as a new object of the active scene.
    // A module whose template is missing is left out (the template registry logs it).
    void LoadAll();
    // Destroys every instantiated module object.
    void UnloadAll();
    void LoadModule(const Module& module);

    bool IsLoaded() const { return _isLoaded; }
    const std::vector<Module>& ModulesToLoad() const { return _modulesToLoad; }
    // Instantiated objects by module entry; an entry listed twice has two.
    const std::vector<std::pair<const Module*, engine::Ref<engine::Object>>>& LoadedModules() const {
        return _loadedModules;
    }

  private:
    std::vector<Module> _modulesToLoad;
    std::vector<std::pair<const Module*, engine::Ref<engine::Object>>> _loadedModules;
    bool _isLoaded = false;
};

}  // namespace BrannicFramework

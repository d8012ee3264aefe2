/*
 * Creates objects from the templates of the enabled modules and remembers them for later
 * destruction. LoadAll works once until UnloadAll resets it.
 */
#include "framework/ModuleLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace BrannicFramework {

ModuleLoader::ModuleLoader(std::vector<Module> modules) : _modulesToLoad(std::move(modules)) {}

void ModuleLoader::LoadAll() {
    if (_isLoaded) return;
    for (const Module& module : _modulesToLoad)
        if (module.ShouldBeEnabled()) LoadModule(module);
    _isLoaded = true;
}

void ModuleLoader::LoadModule(const Module& module) {
    engine::Object* instance = engine::Engine::current().templates().instantiate(module.Template());
    if (!instance) return;
    // Stores the address of the entry, so the module passed in must outlive this record; LoadAll
    // passes elements of _modulesToLoad, which must not be reallocated meanwhile.
    _loadedModules.emplace_back(&module, instance);
}

void ModuleLoader::UnloadAll() {
    // An object that is already gone yields null and is skipped.
    for (auto& [module, instance] : _loadedModules)
        if (engine::Object* object = instance.get()) object->destroy();
    _loadedModules.clear();
    _isLoaded = false;
}

}  // namespace BrannicFramework

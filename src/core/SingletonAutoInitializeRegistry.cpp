/*
 * Collects component factories during static initialisation and later replays them to build one
 * persistent object for each. Add fills the shared list, so CreateAll has to run after the
 * registrations it is meant to cover.
 */
#include "core/SingletonAutoInitializeRegistry.h"

#include <cassert>

#include "engine/core/Engine.h"

namespace BrannicTools::Core {

std::vector<SingletonAutoInitializeRegistry::Entry>& SingletonAutoInitializeRegistry::Storage() {
    // A function-local list: registrations run during static initialisation, in no set order across files.
    static std::vector<Entry> entries;
    return entries;
}

bool SingletonAutoInitializeRegistry::Add(std::string className, AddComponent addComponent) {
    // An empty function would otherwise throw only later, inside CreateAll, far from the class
    // that registered it.
    assert(addComponent);
    Storage().push_back({std::move(className), std::move(addComponent)});
    return true;
}

const std::vector<SingletonAutoInitializeRegistry::Entry>& SingletonAutoInitializeRegistry::Entries() {
    return Storage();
}

void SingletonAutoInitializeRegistry::CreateAll(engine::Engine& engine) {
    for (const Entry& entry : Storage()) {
        engine::Object* object = engine.createObject(entry.className);
        object->dontDestroyOnLoad();
        entry.addComponent(*object);
    }
}

}  // namespace BrannicTools::Core

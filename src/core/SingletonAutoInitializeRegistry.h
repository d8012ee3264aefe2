#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace BrannicTools::Core {

// The classes whose single instance is created before the first scene loads. C++ cannot enumerate its
// classes, so each such class joins here from its own source file (see SingletonAutoInitializeRegistrar).
class SingletonAutoInitializeRegistry {
  public:
    using AddComponent = std::function<void(engine::Object&)>;

    struct Entry {
        std::string className;
        AddComponent addComponent;
    };

    // Returns true so a registration can initialise a static constant.
    static bool Add(std::string className, AddComponent addComponent);
    static const std::vector<Entry>& Entries();

    // For every registered class, in registration order: a persistent object named after the class
    // carrying that component. Once per run, before the first scene.
    static void CreateAll(engine::Engine& engine);

  private:
    static std::vector<Entry>& Storage();
};

// Registers T under its class name:
//   const bool AppVersion::REGISTERED = SingletonAutoInitializeRegistrar<AppVersion>::Add("AppVersion");
template <typename T>
struct SingletonAutoInitializeRegistrar {
    static bool Add(std::string className);
};

}  // namespace BrannicTools::Core

#include "engine/core/Object.h"

namespace BrannicTools::Core {

template <typename T>
bool SingletonAutoInitializeRegistrar<T>::Add(std::string className) {
    return SingletonAutoInitializeRegistry::Add(std::move(className),
                                                [](engine::Object& object) { object.addComponent<T>(); });
}

}  // namespace BrannicTools::Core

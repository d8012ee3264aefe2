#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace BrannicTools::Core {

// Base of the long-lived component services (content loader, menu manager, screens, camera manager...).
// The first instance to wake claims Instance(); any later one destroys its own object, so a module or a
// scene that carries a second copy never replaces the running service. Instance() never creates anything.
// Singleton objects are kept across scene loads.
//
// Derived classes that override Awake or OnDestroy must call this class's version.
template <typename T>
class Singleton : public engine::Component {
  public:
    static T* Instance() { return _instance.get(); }

    // Registers an instance made by code; the object argument is accepted for symmetry and not used.
    static void Instantiate(T* instance, engine::Object* /*object*/ = nullptr) { Register(instance); }

    // Destroys the registered instance's whole object, or only the component; Instance() clears when the
    // destruction lands (end of frame).
    static void Uninstantiate(bool destroyObject) {
        T* instance = Instance();
        if (!instance) return;
        if (destroyObject) {
            instance->object().destroy();
        } else {
            instance->engine().destroy(instance);
        }
    }

    // Services wake before the ordinary components that use them.
    int executionOrder() const override { return -1000; }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (_instance.get() != self) Register(self);
        // Also for a duplicate that is on its way out: it must not be unloaded with its scene first.
        object().dontDestroyOnLoad();
    }

    void OnDestroy() override {
        if (_instance.get() == this) {
            OnUninstantiate();
            _instance.reset();
        }
    }

  protected:
    // Hooks for derived services; the base never calls OnInstantiate.
    virtual void OnInstantiate() {}
    virtual void OnUninstantiate() {}

  private:
    static void Register(T* candidate) {
        if (!candidate) return;
        // While the application quits, objects are being torn down in any order: a service that wakes
        // then must not become the one everybody reaches.
        if (candidate->engine().isQuitting()) return;
        if (!_instance) {
            _instance = candidate;
        } else {
            candidate->object().destroy();
        }
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace BrannicTools::Core

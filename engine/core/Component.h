#pragma once
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class Object;
class Transform;

// Behaviour attached to a scene object. Hooks run in this order: Awake (once, on first
// activation), OnEnable, Start (once, before the first per-frame hook), then per frame
// Update / FixedUpdate / LateUpdate while active and enabled, OnDisable, and OnDestroy (once,
// only if Awake ran). Components are destroyed at the end of the frame in which it is asked.
class Component {
  public:
    Component() = default;
    // A copy belongs to nobody until it is attached; it keeps its settings, not its state.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Asked to be destroyed (this frame) or already gone from the game's point of view.
    bool isDestroyed() const { return destroyRequested_; }

    // Lower runs earlier, within each hook.
    virtual int executionOrder() const { return 0; }
    // Copies this component for cloning an object tree; nullptr when it cannot be copied.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    Lifetime lifetime() const { return life_.lifetime(); }

    // Routines started here stop when the component is disabled or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    template <typename T, typename O = Object>
    T* getComponent() const {
        return static_cast<O*>(object_)->template getComponent<T>();
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Object;
    friend class Engine;

    Object* object_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
    std::uint64_t serial_ = 0;
};

// Implements clone() by copy construction.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/core/Object.h"

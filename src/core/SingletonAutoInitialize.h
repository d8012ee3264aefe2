#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace BrannicTools::Core {

// Common base of the components created automatically before the first scene (see
// SingletonAutoInitializeRegistry). They wake before every other component, services included.
class SingletonAutoInitializeBase : public engine::Component {
  public:
    int executionOrder() const override { return -1100; }
};

// An automatically created component whose instance registers itself on waking. Derived classes that
// override Awake must call this class's version.
template <typename T>
class SingletonAutoInitialize : public SingletonAutoInitializeBase {
  public:
    static T* Instance() { return _instance.get(); }
    static T* instance() { return _instance.get(); }

    void Awake() override { _instance = static_cast<T*>(this); }

  private:
    static inline engine::Ref<T> _instance;
};

}  // namespace BrannicTools::Core

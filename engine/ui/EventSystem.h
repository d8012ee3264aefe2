#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class PointerInputModule;

// Routes pointer input to the UI. One is current at a time: the first one enabled, until it is disabled.
// It reads input through an input module on the same object.
class EventSystem : public Cloneable<EventSystem> {
  public:
    static EventSystem* current() { return _current.get(); }

    PointerInputModule* inputModule() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline Ref<EventSystem> _current;
};

}  // namespace engine

#include "engine/ui/EventSystem.h"

#include "engine/ui/PointerInputModule.h"

namespace engine {

PointerInputModule* EventSystem::inputModule() const { return getComponent<PointerInputModule>(); }

void EventSystem::OnEnable() {
    if (!_current) _current = this;
}

void EventSystem::OnDisable() {
    if (_current.get() == this) _current.reset();
}

}  // namespace engine

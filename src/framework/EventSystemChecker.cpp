/*
 * Adds whichever part of UI event dispatching is missing: the event system, its input module or
 * both.
 */
#include "framework/EventSystemChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"

namespace BrannicFramework {

void EventSystemChecker::Check() {
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!eventSystem) {
        engine::Object* object = engine::Engine::current().createObject(EVENT_SYSTEM_NAME);
        eventSystem = object->addComponent<engine::EventSystem>();
    }
    // Outside the branch above so that it covers a dispatcher just created as well as an existing
    // one without a module.
    if (!eventSystem->inputModule()) eventSystem->object().addComponent<engine::PointerInputModule>();
}

}  // namespace BrannicFramework

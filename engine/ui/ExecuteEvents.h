#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// Delivery of pointer events to the components that implement a handler interface.
class ExecuteEvents {
  public:
    // Whether the object has an active, enabled component implementing Handler.
    template <typename Handler>
    static bool canHandle(const Object& object) {
        if (!object.activeInHierarchy()) return false;
        for (const auto& c : object.components())
            if (!c->isDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) return true;
        return false;
    }

    // The first object from start up through its parents that handles the event; null when none does.
    template <typename Handler>
    static Object* getEventHandler(Object* start) {
        for (Object* o = start; o; o = o->parent())
            if (canHandle<Handler>(*o)) return o;
        return nullptr;
    }

    // Calls every handling component of the object; true when there was one.
    template <typename Handler, typename Call>
    static bool execute(Object* object, Call call) {
        if (!object || !object->activeInHierarchy()) return false;
        bool handled = false;
        // By index: a handler may add components to its object.
        const auto& components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->isDestroyed() || !c->enabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c)) {
                call(*h);
                handled = true;
            }
        }
        return handled;
    }

    // Delivers to the first handler up the hierarchy; returns the object that took it.
    template <typename Handler, typename Call>
    static Object* executeHierarchy(Object* start, Call call) {
        Object* target = getEventHandler<Handler>(start);
        if (target) execute<Handler>(target, call);
        return target;
    }
};

}  // namespace engine

/*
 * Passes a component's requests to its object's engine, where hooks and routines are run.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Unattached, the component just records the flag, which Engine::activate() reads before
    // calling OnEnable.
    if (!object_ || destroyRequested_) return;
    if (enabled)
        object_->engine().activate(this);
    else
        object_->engine().deactivate(this);
}

bool Component::isActiveAndEnabled() const {
    return object_ && enabled_ && !destroyRequested_ && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_ || destroyRequested_) return {};
    // The tag is this component, so Engine::deactivate() can stop its routines together.
    return engine().routines().start(std::move(routine), lifetime(), this);
}

void Component::stopRoutine(RoutineHandle handle) {
    if (object_) engine().routines().stop(handle);
}

void Component::stopAllRoutines() {
    if (object_) engine().routines().stopAllTagged(this);
}

}  // namespace engine

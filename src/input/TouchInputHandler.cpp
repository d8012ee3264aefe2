#include "input/TouchInputHandler.h"

#include "engine/core/Engine.h"

namespace BrannicTools::TouchInput {

TouchInputHandler* TouchInputHandler::INSTANCE() {
    return instance_.get();
}

TouchManager& TouchInputHandler::TOUCH_MANAGER() {
    if (!manager_) {
        TouchInputHandler* handler = instance_.get();
        // The handler is loaded with the framework modules before anyone asks; default settings
        // keep a late caller working rather than crashing.
        manager_ = std::make_unique<TouchManager>(handler ? handler->Settings : TouchManagerSettings{});
    }
    return *manager_;
}

void TouchInputHandler::ResetManager() {
    manager_.reset();
}

void TouchInputHandler::OnEnable() {
    TouchInputHandler* older = instance_.get();
    if (older && older != this) older->object().destroy();
    instance_ = this;
    if (autoEnabledOnStart) {
        CancelPending();
        IsInputActive = true;
    }
}

void TouchInputHandler::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void TouchInputHandler::Update() {
    if (IsInputActive) TOUCH_MANAGER().UpdateTouch();
}

void TouchInputHandler::CancelPending() {
    if (pending_) stopRoutine(pending_);
    pending_ = {};
}

void TouchInputHandler::SetActive(bool value) {
    CancelPending();
    IsInputActive = value;
}

namespace {
engine::Routine delayed(TouchInputHandler* self, bool value, float delay) {
    co_await engine::WaitSeconds{delay};
    self->SetActive(value);
}
}  // namespace

void TouchInputHandler::SetActiveWithDelay(bool value, float delay) {
    CancelPending();
    // The routine belongs to this component, so it cannot outlive it.
    pending_ = startRoutine(delayed(this, value, delay));
}

}  // namespace BrannicTools::TouchInput

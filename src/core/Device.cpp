/*
 * Polls the screen's aspect ratio each frame and raises an event when it differs from the stored
 * one.
 */
#include "core/Device.h"

#include "core/SingletonAutoInitializeRegistry.h"
#include "engine/core/Engine.h"

namespace BrannicTools::Core {

const bool Device::REGISTERED = SingletonAutoInitializeRegistrar<Device>::Add("Device");

void Device::Awake() {
    SingletonAutoInitialize<Device>::Awake();
    _ratio = CurrentRatio();
}

void Device::Update() {
    const float ratio = CurrentRatio();
    if (ratio == _ratio) return;
    // Stored before the event, so listeners that call Ratio() get the new value.
    _ratio = ratio;
    OnRatioChanged.invoke(ratio);
}

float Device::CurrentRatio() const {
    return engine().screen().aspect();
}

}  // namespace BrannicTools::Core

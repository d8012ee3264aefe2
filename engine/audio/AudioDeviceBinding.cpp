/*
 * Publishes the device as an engine service and advances its clock from a beforeUpdate handler;
 * the destructor releases that connection first, then sets the service to null.
 */
#include "engine/audio/AudioDeviceBinding.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

AudioDeviceBinding::AudioDeviceBinding(Engine& engine, AudioDevice& device) : engine_(engine) {
    engine_.services().provide<AudioDevice>(&device);
    tick_ =
        engine_.beforeUpdate.connect([this, &device] { device.advance(engine_.time().unscaledDeltaTime()); });
}

AudioDeviceBinding::~AudioDeviceBinding() {
    tick_.release();
    engine_.services().provide<AudioDevice>(nullptr);
}

}  // namespace engine

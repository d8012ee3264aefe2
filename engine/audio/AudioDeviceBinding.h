#pragma once

#include "engine/core/Event.h"

namespace engine {

class AudioDevice;
class Engine;

// Hangs an AudioDevice on an Engine for as long as the binding lives: the device becomes the engine's audio
// service (where AudioSource finds it) and its clock follows the engine's unscaled frame time, which is what
// paces the simulated device in headless runs and tests. Both must outlive the binding.
class AudioDeviceBinding {
  public:
    AudioDeviceBinding(Engine& engine, AudioDevice& device);
    ~AudioDeviceBinding();
    AudioDeviceBinding(const AudioDeviceBinding&) = delete;
    AudioDeviceBinding& operator=(const AudioDeviceBinding&) = delete;

  private:
    Engine& engine_;
    ScopedConnection tick_;
};

}  // namespace engine

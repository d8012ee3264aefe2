#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace BrannicTools::Core {

// Frame-rate meter: counts frames over each Period of unscaled time and publishes the rate. Created on
// first GetFPS as a persistent object named "[FPS]".
class FPS : public engine::Component {
  public:
    static constexpr const char* FPS_NAME = "[FPS]";

    // The last measured rate (60 until the first period has passed); creates the meter when needed.
    static int GetFPS();
    // Raised with each new rate.
    static inline engine::Event<int> Updated;
    // Seconds of unscaled time per measurement.
    static inline float Period = 1.0f;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

  private:
    engine::Routine Count();

    static inline engine::Ref<FPS> _instance;
    static inline int _framesPerSecond = 0;
    engine::RoutineHandle _counter;
};

}  // namespace BrannicTools::Core

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace BrannicTools::Core {

// The global owner of timed routines and delayed calls: what it runs outlives whatever object asked for
// it, so a screen that is closed mid-delay still has its callback called. Created on first use as a
// persistent object named "CoroutineService".
class CoroutineService : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "CoroutineService";

    // Nothing (and "Instance do not exists" logged) when no engine is running.
    static engine::RoutineHandle Start(engine::Routine routine);
    static void Stop(engine::RoutineHandle handle);
    // Calls action after seconds of scaled game time (it waits while the time scale is 0).
    static engine::RoutineHandle Delay(float seconds, std::function<void()> action);
    // Calls action on the next frame.
    static engine::RoutineHandle DelayOneFrame(std::function<void()> action);
    static void StopAll();

    void Awake() override;
    void OnDestroy() override;

  private:
    // The static Start above is the service's own; the component hook keeps its meaning.
    using engine::Component::Start;

    // The instance of the running engine, created when missing; null without an engine.
    static CoroutineService* GetInstance();

    static inline engine::Ref<CoroutineService> _internalInstance;
};

}  // namespace BrannicTools::Core

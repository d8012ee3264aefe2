#pragma once
#include <functional>
#include <memory>

#include "engine/camera/CameraBlend.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace BrannicTools::CameraManager {

class ManagedCamera;

// One camera blend: its duration and curve style, and, while it plays, the cameras it goes
// between and the callback at its end.
class Transition {
  public:
    enum class UpdateDurationTypes { Both = 0, Shorter = 1, Longer = 2 };
    using Style = engine::CameraBlend::Style;

    float duration = 0.5f;
    Style style = Style::EaseInOut;
    engine::AnimationCurve curve;

    float Duration() const { return duration; }
    const engine::AnimationCurve& Curve() const { return curve; }
    float Progression() const { return _progression; }

    static std::shared_ptr<Transition> Create(float duration, Style style);
    static std::shared_ptr<Transition> Create(float duration, const engine::AnimationCurve& curve);

    void Play(ManagedCamera* managedCameraOut, ManagedCamera* managedCameraIn,
              std::function<void()> callback);
    void Kill(bool callback);
    // Rescales the blend in progress, keeping its progress fraction.
    static void UpdateDuration(float duration, UpdateDurationTypes type);

  private:
    engine::Routine EndOfBlend(std::shared_ptr<Transition> keepAlive);
    void Finish();

    ManagedCamera* _managedCameraOut = nullptr;
    ManagedCamera* _managedCameraIn = nullptr;
    std::function<void()> _callback;
    engine::RoutineHandle _routine;
    float _progression = 0.f;
    std::weak_ptr<Transition> _self;

    friend class CameraManager;
};

}  // namespace BrannicTools::CameraManager

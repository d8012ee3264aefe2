#pragma once

namespace BrannicTools::LoaderManager {

// The loading bar's value for one scene load, advanced once per frame. The platform's own progress jumps
// (a small scene is ready in a frame or two) and stops at 0.9 until the scene is built, so the bar follows a
// target instead: a minimum visible progress that reaches minRatio after minDuration seconds, then the
// platform's progress stretched so that 0.9 counts as complete. A critically damped spring eases the bar
// towards that target, and the last hundredth snaps to exactly 1 so the bar always ends full.
class SceneLoadProgress {
  public:
    static constexpr float SMOOTH_TIME = 0.1f;
    // The platform's progress at which a load only waits for the scene to be built.
    static constexpr float PLATFORM_READY = 0.9f;
    static constexpr float SNAP_ABOVE = 0.99f;

    SceneLoadProgress(float minDuration, float minRatio) : _minDuration(minDuration), _minRatio(minRatio) {}

    // One frame: moves the value towards the target for the platform's current progress and then counts the
    // frame's time. Returns the new value.
    float Step(float operationProgress, float deltaTime);

    float Value() const { return _value; }
    bool Complete() const { return _value >= 1.f; }
    float Elapsed() const { return _timer; }
    float Target(float operationProgress) const;

  private:
    // Moves current towards target like a critically damped spring, without overshooting it.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    float _minDuration;
    float _minRatio;
    float _timer = 0.f;
    float _value = 0.f;
    float _velocity = 0.f;
};

}  // namespace BrannicTools::LoaderManager

#include "loading/SceneLoadProgress.h"

#include <algorithm>
#include <cmath>

#include "core/MathX.h"

namespace BrannicTools::LoaderManager {

using BrannicTools::Core::MathX;

float SceneLoadProgress::Target(float operationProgress) const {
    if (_timer < _minDuration) return MathX::Remap(_timer, 0.f, _minDuration, 0.f, _minRatio);
    return MathX::Remap(std::max(operationProgress, _minRatio), _minRatio, PLATFORM_READY, _minRatio, 1.f);
}

float SceneLoadProgress::Step(float operationProgress, float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.f) deltaTime = 0.f;
    if (!std::isfinite(operationProgress)) operationProgress = 0.f;
    if (!Complete()) {
        _value = SmoothDamp(_value, Target(operationProgress), _velocity, SMOOTH_TIME, deltaTime);
        if (_value > SNAP_ABOVE) _value = 1.f;
    }
    _timer += deltaTime;
    return _value;
}

float SceneLoadProgress::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                    float deltaTime) {
    // A frame without time moves nothing (and must not divide by zero below).
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap, accurate stand-in for exp(-x) over the range a frame covers.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target: a bar that overshoots and comes back looks broken.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace BrannicTools::LoaderManager

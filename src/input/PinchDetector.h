/*
 * Holds the latest two-finger measurement in static fields shared by all callers, with the
 * thresholds and factors applied to it.
 */
#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace BrannicTools::TouchInput {

// Two-finger pinch and turn between the previous and the current frame.
struct PinchDetector {
    // Also zero when the spread changed too little, so zero does not mean the fingers meet.
    static inline float pinchDistance = 0.f;
    static inline float pinchDistanceDelta = 0.f;
    static inline float turnAngle = 0.f;
    static inline float turnAngleDelta = 0.f;

    static constexpr float pinchTurnRatio = 1.5707964f;
    static constexpr float minTurnAngle = 0.1f;
    static constexpr float pinchRatio = 1.0f;
    static constexpr float minPinchDistance = 0.1f;
    static constexpr float panRatio = 1.0f;
    static constexpr float minPanDistance = 0.1f;
    static constexpr float minSwipeDistance = 0.1f;

    static void Calculate(const std::vector<engine::Touch>& touches);
};

}  // namespace BrannicTools::TouchInput

/*
 * Measures how far two fingers have spread and turned since the previous frame and leaves the
 * results in static fields. The earlier positions are rebuilt from each touch's delta, so no
 * history is kept between calls.
 */
#include "input/PinchDetector.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace BrannicTools::TouchInput {
namespace {
float angleOf(glm::vec2 from, glm::vec2 to) {
    float a = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
    if (a < 0.f) a += 360.f;
    if (a >= 360.f) a -= 360.f;
    return a;
}
}  // namespace

void PinchDetector::Calculate(const std::vector<engine::Touch>& touches) {
    // Cleared first, so the early returns below read as no gesture rather than repeating the last
    // one.
    pinchDistance = pinchDistanceDelta = turnAngle = turnAngleDelta = 0.f;
    if (touches.size() != 2) return;
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;

    const glm::vec2 prevA = a.position - a.deltaPosition;
    const glm::vec2 prevB = b.position - b.deltaPosition;

    pinchDistance = glm::distance(a.position, b.position);
    const float previousDistance = glm::distance(prevA, prevB);
    pinchDistanceDelta = pinchDistance - previousDistance;
    if (std::abs(pinchDistanceDelta) > minPinchDistance)
        pinchDistanceDelta *= pinchRatio;
    else
        pinchDistance = pinchDistanceDelta = 0.f;

    turnAngle = angleOf(a.position, b.position);
    const float previousAngle = angleOf(prevA, prevB);
    // Wraps the turn so that crossing 0 degrees stays small: from 350 to 10 gives -340, which
    // becomes 20.
    float d = std::fmod(turnAngle - previousAngle, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    turnAngleDelta = d;
    if (std::abs(turnAngleDelta) > minTurnAngle)
        turnAngleDelta *= pinchTurnRatio;
    else
        turnAngle = turnAngleDelta = 0.f;
}

}  // namespace BrannicTools::TouchInput

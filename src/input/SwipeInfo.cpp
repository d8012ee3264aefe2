/*
 * Records one swipe and derives its length, clockwise angle and nearest of four directions when it
 * ends.
 */
#include "input/SwipeInfo.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace BrannicTools::TouchInput {

void SwipeInfo::Start(int fingerId, glm::vec2 position) {
    id = fingerId;
    cancelled = false;
    started = true;
    ended = false;
    start = position;
}

// Leaves the cancelled flag alone, so a swipe cancelled earlier stays marked when its finger
// lifts.
void SwipeInfo::End(glm::vec2 position) {
    started = false;
    ended = true;
    end = position;
    angle = Angle();
    length = Length();
    if (angle >= 315.f || angle < 45.f)
        direction = Direction::UP;
    else if (angle < 135.f)
        direction = Direction::RIGHT;
    else if (angle < 225.f)
        direction = Direction::DOWN;
    else
        direction = Direction::LEFT;
}

void SwipeInfo::Cancel() {
    started = false;
    ended = false;
    cancelled = true;
    start = end = glm::vec2(0.f);
    angle = 0.f;
}

float SwipeInfo::Length() const {
    return glm::distance(start, end);
}

float SwipeInfo::Angle() const {
    const glm::vec2 v = end - start;
    const float len = glm::length(v);
    if (len < 1e-5f) return 0.f;
    const glm::vec2 n = v / len;
    // acos covers only 0 to 180, so leftward swipes are mirrored: straight left gives 90, then
    // 270. The clamp keeps rounding errors inside the range acos accepts.
    const float a = glm::degrees(std::acos(std::clamp(n.y, -1.f, 1.f)));
    return end.x < start.x ? 360.f - a : a;
}

}  // namespace BrannicTools::TouchInput

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenManager.h"

namespace engine::testing {

// Frames of 1/8 s: exact in binary, so timelines land on their boundaries without rounding drift.
inline constexpr float kFrame = 0.125f;

inline void run(TweenManager& tweens, float seconds, float frame = kFrame) {
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) tweens.update(frame, frame);
}

// A float with a getter and a setter that counts how often it was written.
struct Tracked {
    float value = 0.0f;
    int writes = 0;
    std::function<float()> get() {
        return [this] { return value; };
    }
    std::function<void(float)> set() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
};

// q and -q are the same orientation.
inline ::testing::AssertionResult sameRotation(const glm::quat& a, const glm::quat& b,
                                               float tolerance = 1e-6f) {
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    if (d > 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ: |dot| = " << d << ", angle a = " << glm::degrees(glm::angle(a))
           << ", angle b = " << glm::degrees(glm::angle(b));
}

inline glm::quat aboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

}  // namespace engine::testing

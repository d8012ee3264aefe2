#include "engine/tween/OffsetPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Number of swings for a duration: at least two so there is always a there-and-back, and capped so a
// silly vibrato from data cannot allocate without bound.
int swingCount(float duration, int vibrato) {
    const float swings = std::isfinite(duration) ? static_cast<float>(std::max(vibrato, 0)) * duration : 0.0f;
    return std::clamp(static_cast<int>(swings), 2, 10000);
}

float sanitised(float value, float low, float high) {
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

// Rotates v about a unit axis by an angle in radians (Rodrigues).
glm::vec3 rotated(glm::vec3 v, glm::vec3 axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return v * c + glm::cross(axis, v) * s + axis * glm::dot(axis, v) * (1.0f - c);
}

glm::vec3 randomUnitVector(const std::function<float()>& random01) {
    const float z = random01() * 2.0f - 1.0f;
    const float angle = random01() * 2.0f * kPi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 anyPerpendicular(glm::vec3 v) {
    const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

OffsetPath OffsetPath::punch(glm::vec3 direction, float duration, int vibrato, float elasticity) {
    const int swings = swingCount(duration, vibrato);
    elasticity = sanitised(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(swings) + 2);
    points.emplace_back(0.0f);
    for (int i = 0; i < swings; ++i) {
        const float decay = static_cast<float>(swings - i) / static_cast<float>(swings);
        const float side = i % 2 == 0 ? 1.0f : -elasticity;
        points.push_back(direction * (decay * side));
    }
    points.emplace_back(0.0f);
    return OffsetPath(std::move(points));
}

OffsetPath OffsetPath::shake(glm::vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                             const std::function<float()>& random01) {
    const int swings = swingCount(duration, vibrato);
    const float spread = glm::radians(sanitised(randomness, 0.0f, 180.0f));
    const auto randomSpread = [&] { return (random01() * 2.0f - 1.0f) * spread; };

    // The jolt directions live in the space of the axes that actually shake: a line, a plane or all of
    // space. Directions are unit vectors there, scaled per axis by the strength afterwards.
    int axes[3] = {0, 0, 0};
    int axisCount = 0;
    for (int i = 0; i < 3; ++i) {
        if (strength[i] != 0.0f) axes[axisCount++] = i;
    }

    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(swings) + 2);
    points.emplace_back(0.0f);
    float angle = random01() * 2.0f * kPi;
    glm::vec3 direction = randomUnitVector(random01);
    float sign = random01() < 0.5f ? -1.0f : 1.0f;
    for (int i = 0; i < swings; ++i) {
        const float fade = fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        glm::vec3 unit(0.0f);
        if (axisCount == 1) {
            // Along a line the only freedom is the size of the jolt; randomness trims it by up to half.
            const float trim = 1.0f - 0.5f * random01() * spread / kPi;
            unit[axes[0]] = sign * trim;
            sign = -sign;
        } else if (axisCount == 2) {
            unit[axes[0]] = std::cos(angle);
            unit[axes[1]] = std::sin(angle);
            angle += kPi + randomSpread();
        } else if (axisCount == 3) {
            unit = direction;
            const glm::vec3 axis = glm::normalize(glm::cross(direction, randomUnitVector(random01)) +
                                                  anyPerpendicular(direction) * 1e-3f);
            direction = glm::normalize(rotated(-direction, axis, randomSpread()));
        }
        points.push_back(unit * strength * fade);
    }
    points.emplace_back(0.0f);
    return OffsetPath(std::move(points));
}

glm::vec3 OffsetPath::evaluate(float t) const {
    if (points_.size() < 2) return glm::vec3(0.0f);
    const float clamped = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    if (clamped >= 1.0f) return points_.back();  // exactly at rest, whatever the rounding in between
    const float segments = static_cast<float>(points_.size() - 1);
    const float scaled = clamped * segments;
    const size_t index = std::min(static_cast<size_t>(scaled), points_.size() - 2);
    const float u = scaled - static_cast<float>(index);
    const float smooth = 0.5f - 0.5f * std::cos(u * kPi);
    return glm::mix(points_[index], points_[index + 1], smooth);
}

}  // namespace engine

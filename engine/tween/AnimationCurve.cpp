/*
 * Stores keyframes and reads a value between them. The constructors and addKey() keep the keys in
 * strictly rising, finite time order, and evaluate() depends on that for its binary search and for
 * dividing by the gap between two keys. Editing goes through removeKey() and addKey(), so the
 * order holds after each change.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    sortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    sortKeys();
}

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so the curve becomes a single key holding the
    // end value.
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueEnd, 0.0f, 0.0f}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueEnd, 0.0f, 0.0f}};
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, value, 0.0f, 0.0f}};
    return AnimationCurve{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN holds the first key too
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the range checks above guarantee it is neither begin nor end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent on either side makes the segment a step: it holds a's value until b's
    // time is reached.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    // Tangents are slopes per unit of time, so they are scaled by span to fit u, which runs from 0
    // to 1. For easeInOut(0, 0, 1, 10) at time 0.25, h01 is 0.15625 and the result 1.5625.
    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

size_t AnimationCurve::addKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return keys_.size();
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<size_t>(it - keys_.begin());
}

size_t AnimationCurve::addKey(float time, float value) {
    return addKey(Keyframe{time, value, 0.0f, 0.0f});
}

// index must be below length(); the assert checks this in debug builds alone.
void AnimationCurve::removeKey(size_t index) {
    assert(index < keys_.size());
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Removing first makes the returned index count without the old key: with times 0, 1, 2, moving
// key 0 to 1.5 returns 1. Landing on another key's time replaces that key, leaving the curve one
// shorter.
size_t AnimationCurve::moveKey(size_t index, const Keyframe& key) {
    removeKey(index);
    return addKey(key);
}

float AnimationCurve::startTime() const {
    return keys_.empty() ? 0.0f : keys_.front().time;
}

float AnimationCurve::endTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

void AnimationCurve::sortKeys() {
    // Curves come from authored files; a key without a usable time would break the ordering.
    std::erase_if(keys_, [](const Keyframe& key) { return !std::isfinite(key.time); });
    // The sort must be stable, since the pass below takes the last of equal times to be the one
    // given last.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Keep the last of keys sharing a time, as addKey would have.
    std::vector<Keyframe> unique;
    unique.reserve(keys_.size());
    for (const Keyframe& key : keys_) {
        if (!unique.empty() && unique.back().time == key.time) {
            unique.back() = key;
        } else {
            unique.push_back(key);
        }
    }
    keys_ = std::move(unique);
}

}  // namespace engine

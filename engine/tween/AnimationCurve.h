#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

// A value over time shaped by keyframes, evaluated segment by segment with cubic Hermite interpolation from
// the keys' values and tangents, and held at the first and last key's value outside the keyed range. Authored
// data (transition and animation curves, stat curves) uses this to shape progress, often overshooting 1.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys without a finite time are dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points (tangents equal to the slope).
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: an S-shaped ease-in-out between two points.
    static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value over a range.
    static AnimationCurve constant(float timeStart, float timeEnd, float value);

    // An empty curve evaluates to 0; one key gives its value everywhere.
    float evaluate(float time) const;

    // Inserts keeping the keys sorted by time; returns the new key's index. A key at the time of an existing
    // key replaces it, because two keys at one time make the segment between them meaningless. A key whose
    // time is not finite is ignored and the returned index equals length().
    size_t addKey(const Keyframe& key);
    size_t addKey(float time, float value);
    void removeKey(size_t index);
    // Replaces the key at `index` and re-sorts; returns its new index.
    size_t moveKey(size_t index, const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    // Time of the first and last key (0 for an empty curve).
    float startTime() const;
    float endTime() const;

  private:
    void sortKeys();

    std::vector<Keyframe> keys_;
};

}  // namespace engine

/*
 * Samples colour and alpha separately with one shared template, then puts the two together.
 */
#include "menus/animations/Gradient.h"

#include <algorithm>
#include <cmath>

namespace BrannicTools::Menus::Animations {

namespace {
// Keys are authored in any order; evaluation walks them sorted by time.
template <typename Key, typename Value, typename Get>
Value sample(std::vector<Key> keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    // The keys arrive as a copy, so sorting leaves the authored order untouched.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        // Between keys at 0.2 and 0.6, time 0.3 gives 0.25, a quarter of the way to the later key.
        const float t = span > 0.f ? (time - keys[i - 1].time) / span : 1.f;
        return Value::lerp(get(keys[i - 1]), get(keys[i]), t);
    }
    return get(keys.back());
}

// Wraps a float because sample calls lerp as a static member of the value type.
struct Scalar {
    float v;
    static Scalar lerp(Scalar a, Scalar b, float t) { return {a.v + (b.v - a.v) * t}; }
};
}  // namespace

engine::Color Gradient::Evaluate(float time) const {
    // NaN and infinity are sampled as time 0.
    if (!std::isfinite(time)) time = 0.f;
    engine::Color color =
        sample(colorKeys, time, engine::Color::white(), [](const ColorKey& k) { return k.color; });
    if (!alphaKeys.empty())
        color.a = sample(alphaKeys, time, Scalar{1.f}, [](const AlphaKey& k) { return Scalar{k.alpha}; }).v;
    return color;
}

}  // namespace BrannicTools::Menus::Animations

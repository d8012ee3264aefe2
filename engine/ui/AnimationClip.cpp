/*
 * Turns a running time into property values on a tree of objects. Sampling first maps the time
 * into the clip's own range, then evaluates the curve of each binding whose target is found and
 * writes the result through apply. The clip holds no playback state, so several players can share
 * one. Events are only stored here, in time order; sampling does not raise them.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float AnimationClip::length() const {
    // A set length counts only when positive; zero or less falls back to the latest key. With
    // curves ending at 1.5 and an event at 2, the length is then 2.
    if (length_ > 0.f) return length_;
    float end = 0.f;
    for (const Binding& b : bindings_) end = std::max(end, b.curve.endTime());
    for (const EventKey& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::addCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    bindings_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::addEvent(float time, std::string name) {
    // A NaN time would break the ordering the sort below relies on.
    if (!std::isfinite(time)) return;
    events_.push_back({time, std::move(name)});
    // Stable, so events at the same time keep the order they were added in.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
}

float AnimationClip::localTime(float time) const {
    const float len = length();
    // Written as a negated comparison so that a NaN length also ends up here; a clip without
    // length is always sampled at 0.
    if (!(len > 0.f) || !std::isfinite(time)) return 0.f;
    if (loop_) {
        // For a length of 2, time 4.5 gives 0.5 and time 2 gives 0. fmod keeps the sign, so -0.5
        // stays -0.5 and the next line lifts it to 1.5.
        const float t = std::fmod(time, len);
        return t < 0.f ? t + len : t;
    }
    return std::clamp(time, 0.f, len);
}

void AnimationClip::sample(Object& root, float time) const {
    const float t = localTime(time);
    for (const Binding& b : bindings_) {
        Object* target = b.path.empty() ? &root : root.findChild(b.path);
        if (target) apply(*target, b.property, b.curve.evaluate(t));
    }
}

void AnimationClip::apply(Object& target, AnimatedProperty property, float value) {
    // A bad curve value leaves the property as it was instead of spreading into the transform or
    // colour.
    if (!std::isfinite(value)) return;
    Transform& t = target.transform();
    RectTransform* rt = target.getComponent<RectTransform>();
    // Reads the whole colour, changes one channel and writes it back, so the other channels keep
    // values set elsewhere. Without a Graphic nothing happens.
    const auto withGraphic = [&](auto change) {
        if (Graphic* g = target.getComponent<Graphic>()) {
            Color c = g->color();
            change(c);
            g->setColor(c);
        }
    };
    switch (property) {
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
            if (rt) {
                glm::vec2 p = rt->anchoredPosition();
                p[property == AnimatedProperty::AnchoredPositionX ? 0 : 1] = value;
                rt->setAnchoredPosition(p);
            }
            break;
        case AnimatedProperty::SizeDeltaX:
        case AnimatedProperty::SizeDeltaY:
            if (rt) {
                glm::vec2 s = rt->sizeDelta();
                s[property == AnimatedProperty::SizeDeltaX ? 0 : 1] = value;
                rt->setSizeDelta(s);
            }
            break;
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            glm::vec3 p = t.localPosition();
            // The distance from the X enumerator is the vector index, so Z gives 2. The X, Y and Z
            // enumerators must stay adjacent and in this order; the scale case below depends on
            // the same layout.
            p[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalPositionX)] = value;
            t.setLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            glm::vec3 s = t.localScale();
            s[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalScaleX)] = value;
            t.setLocalScale(s);
            break;
        }
        case AnimatedProperty::LocalScale:
            t.setLocalScale(glm::vec3(value));
            break;
        case AnimatedProperty::LocalRotationZ: {
            glm::vec3 e = t.localEulerAngles();
            e.z = value;
            t.setLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::ColorR:
            withGraphic([&](Color& c) { c.r = value; });
            break;
        case AnimatedProperty::ColorG:
            withGraphic([&](Color& c) { c.g = value; });
            break;
        case AnimatedProperty::ColorB:
            withGraphic([&](Color& c) { c.b = value; });
            break;
        case AnimatedProperty::ColorA:
            withGraphic([&](Color& c) { c.a = value; });
            break;
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* g = target.getComponent<CanvasGroup>()) g->setAlpha(value);
            break;
        case AnimatedProperty::ImageFillAmount:
            if (auto* image = target.getComponent<Image>()) image->setFillAmount(value);
            break;
        case AnimatedProperty::Active:
            // Calls setActive only when the state really changes, not on every sampled frame.
            if (target.activeSelf() != (value >= 0.5f)) target.setActive(value >= 0.5f);
            break;
    }
}

}  // namespace engine

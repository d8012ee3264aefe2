#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {

// What user code holds of a tween: a weak reference with a fluent interface. Every call on a handle whose
// tween has finished, been killed or whose manager has gone does nothing (queries answer "not playing"),
// so components can keep handles around and stop "their" tween without checking first.
//
// Setters return the handle itself so that a tween reads as one expression:
//     tweens.to(get, set, 10.f, 0.5f).setEase(Ease::OutBack).setDelay(0.1f).onComplete(done);
// `Self` is the concrete handle type, so chains keep the sequence operations of a SequenceHandle.
template <class Self>
class BasicTweenHandle {
  public:
    BasicTweenHandle() = default;

    // ---- Options.
    Self& setDelay(float seconds) {
        return apply([&](Tween& t) { t.setDelay(seconds); });
    }
    Self& setLoops(int count, LoopType type = LoopType::Restart) {
        return apply([&](Tween& t) { t.setLoops(count, type); });
    }
    Self& setEase(Ease ease) {
        return apply([&](Tween& t) { t.setEase(ease); });
    }
    Self& setEase(Ease ease, float overshootOrAmplitude, float period = kDefaultElasticPeriod) {
        return apply([&](Tween& t) { t.setEase(ease, overshootOrAmplitude, period); });
    }
    Self& setEase(const AnimationCurve& curve) {
        return apply([&](Tween& t) { t.setEase([curve](float x) { return curve.evaluate(x); }); });
    }
    Self& setEase(std::function<float(float)> ease) {
        return apply([&](Tween& t) { t.setEase(std::move(ease)); });
    }
    Self& setRelative(bool relative = true) {
        return apply([&](Tween& t) { t.setRelative(relative); });
    }
    Self& setFrom(const TweenValue& value) {
        return apply([&](Tween& t) { t.setFrom(value); });
    }
    // true: real time, unaffected by the game's time scale (menus, transitions).
    Self& setUpdate(bool unscaled) {
        return apply([&](Tween& t) { t.setUnscaled(unscaled); });
    }
    Self& setTarget(const void* target) {
        return apply([&](Tween& t) { t.setTarget(target); });
    }
    Self& setId(std::string id) {
        return apply([&](Tween& t) { t.setId(std::move(id)); });
    }
    Self& setAutoKill(bool autoKill) {
        return apply([&](Tween& t) { t.setAutoKill(autoKill); });
    }
    Self& link(std::weak_ptr<const void> owner) {
        return apply([&](Tween& t) { t.link(std::move(owner)); });
    }
    Self& link(std::function<bool()> ownerAlive) {
        return apply([&](Tween& t) { t.link(std::move(ownerAlive)); });
    }

    // ---- Callbacks (one of each; setting again replaces).
    Self& onStart(Tween::Callback callback) {
        return apply([&](Tween& t) { t.setOnStart(std::move(callback)); });
    }
    Self& onUpdate(Tween::Callback callback) {
        return apply([&](Tween& t) { t.setOnUpdate(std::move(callback)); });
    }
    // After every loop, the last one included.
    Self& onStepComplete(Tween::Callback callback) {
        return apply([&](Tween& t) { t.setOnStepComplete(std::move(callback)); });
    }
    Self& onComplete(Tween::Callback callback) {
        return apply([&](Tween& t) { t.setOnComplete(std::move(callback)); });
    }
    // When the tween goes away by completion or kill (not when its linked owner has gone).
    Self& onKill(Tween::Callback callback) {
        return apply([&](Tween& t) { t.setOnKill(std::move(callback)); });
    }

    // ---- Control (ignored for tweens inside a sequence: the sequence drives them).
    Self& pause() {
        return apply([](Tween& t) { t.pause(); });
    }
    Self& play() {
        return apply([](Tween& t) { t.play(); });
    }
    Self& restart(bool includeDelay = true) {
        return apply([&](Tween& t) { t.restart(includeDelay); });
    }
    void complete(bool withCallbacks = true) {
        apply([&](Tween& t) { t.complete(withCallbacks); });
    }
    void kill(bool completeFirst = false) {
        apply([&](Tween& t) { t.kill(completeFirst); });
    }

    // ---- Queries.
    bool isAlive() const {
        const auto t = tween_.lock();
        return t && !t->isKilled();
    }
    explicit operator bool() const { return isAlive(); }
    bool isPlaying() const {
        return query([](const Tween& t) { return t.isPlaying(); }, false);
    }
    bool isComplete() const {
        return query([](const Tween& t) { return t.isComplete(); }, false);
    }
    float elapsed(bool includeLoops = true) const {
        return query([&](const Tween& t) { return t.elapsed(includeLoops); }, 0.0f);
    }
    float duration(bool includeLoops = true) const {
        return query([&](const Tween& t) { return t.duration(includeLoops); }, 0.0f);
    }
    int completedLoops() const {
        return query([](const Tween& t) { return t.completedLoops(); }, 0);
    }

    // Forgets the tween (it keeps running).
    void reset() { tween_.reset(); }

  protected:
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    std::shared_ptr<Tween> lock() const {
        auto t = tween_.lock();
        return t && !t->isKilled() ? t : nullptr;
    }
    const std::weak_ptr<Tween>& weak() const { return tween_; }

  private:
    template <class F>
    Self& apply(F&& f) {
        // The lock keeps the tween alive for the call even if what it triggers kills it.
        if (const auto t = lock()) f(*t);
        return static_cast<Self&>(*this);
    }
    template <class F, class R>
    R query(F&& f, R otherwise) const {
        const auto t = lock();
        return t ? f(*t) : otherwise;
    }

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
